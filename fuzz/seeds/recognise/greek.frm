%HEAD
Nimbrosa Formula version: 1.10
WorkFile
%PROP
10_10_T_
Times New Roman_
Symbol_
%Item
16_
10_10_280_120_
_
0_13_F_F_F_
255_255_0_
%Item
14_
20_20_110_40_
Görög betûk:_
0_12_F_F_F_
0_0_0_
%Item
15_
116_20_185_40_
a b g d p_
1_12_F_F_F_
0_0_0_
%Item
14_
20_50_103_70_
Képlet: T =_
0_12_F_F_F_
0_0_0_
%Item
15_
103_50_116_70_
p_
1_12_F_F_F_
0_0_0_
%Item
14_
114_50_127_70_
r_
0_12_F_T_F_
0_0_0_
%Item
14_
125_44_136_60_
2_
0_8_F_F_F_
0_0_0_
%Item
14_
20_80_215_100_
Árvíztûrõ tükörfúrógép: õ û_
0_12_F_T_F_
0_0_0_
