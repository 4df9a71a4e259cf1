%HEAD
Nimbrosa Formula version: 1.00
WorkFile
%PROP
5_0_F_
Times New Roman_
Symbol_
%Item
15_
0_0_6_20_
abg_
12_T_F_T_
255_0_0_
%Item
16_
-5_-5_100_50_
_
13_F_F_T_
0_255_255_
