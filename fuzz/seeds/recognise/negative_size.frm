%HEAD
Nimbrosa Formula version: 1.10
WorkFile
%PROP
10_10_T_
Times New Roman_
Symbol_
%Item
14_
20_30_44_51_
x+1_
0_-10_F_F_F_
0_0_0_
%Item
0_
10_20_80_50_
_
0_13_F_F_T_
0_0_0_
