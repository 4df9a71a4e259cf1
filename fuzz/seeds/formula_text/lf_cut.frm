%HEAD
Nimbrosa Formula version:1.1
%PROP
$10_7_F_
Courier_x
%Item
14_
2147483647_-2147483648_0_0_
ƒˆ˜è_
3_8_T_T_T_
261_-1_300_
%Item
5_
1_2_3_4_
