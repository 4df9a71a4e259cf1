%HEAD
Nimbrosa Formula version: 1.10
WorkFile
%PROP
10_10_F_
Times New Roman_
%Item
16_
0_0_20_10_
_
0_13_F_F_F_
0_0_0_
%Item
8_
2_2_18_8_
_
0_13_F_F_F_
0_0_0_
