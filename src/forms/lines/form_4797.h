// Form 4797 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address, named by their paper labels.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4797(LINE, ROW) \
    ROW(9, detail())                                             \
    ROW(10, detail())                                            \
    ROW(11, detail())                                            \
    LINE(line_1_d, "1(d)", 12, detail_total(203))                \
    LINE(line_1_e, "1(e)", 13, detail_total(204))                \
    LINE(line_1_f, "1(f)", 14, detail_total(205))                \
    LINE(line_1_g, "1(g)", 15, detail_total(206))                \
    LINE(line_1_h, "1(h)", 16, detail_total(207))                \
    LINE(line_2, "2", 17, typed())                               \
    LINE(line_3, "3", 18, typed())                               \
    LINE(line_4, "4", 19, computed())                            \
    LINE(line_5_g, "5(g)", 20, computed())                       \
    LINE(line_5_h, "5(h)", 21, computed())                       \
    LINE(line_6, "6", 23, computed())                            \
    LINE(line_7, "7", 27, typed())                               \
    LINE(line_8, "8", 28, computed())                            \
    ROW(35, detail())                                            \
    ROW(36, detail())                                            \
    ROW(37, detail())                                            \
    LINE(line_9_d, "9(d)", 38, detail_total(223))                \
    LINE(line_9_e, "9(e)", 39, detail_total(224))                \
    LINE(line_9_f, "9(f)", 40, detail_total(225))                \
    LINE(line_9_g, "9(g)", 41, detail_total(226))                \
    LINE(line_9_h, "9(h)", 42, detail_total(227))                \
    LINE(line_10, "10", 43, computed())                          \
    LINE(line_11, "11", 44, computed())                          \
    LINE(line_12, "12", 45, computed())                          \
    LINE(line_13_g, "13(g)", 46, typed())                        \
    LINE(line_13_h, "13(h)", 47, typed())                        \
    LINE(line_14, "14", 48, typed())                             \
    LINE(line_15, "15", 50, typed())                             \
    LINE(line_16_g, "16(g)", 51, computed())                     \
    LINE(line_16_h, "16(h)", 52, computed())                     \
    LINE(line_17, "17", 53, computed())                          \
    LINE(line_18a, "18a", 56, typed())                           \
    LINE(line_18b, "18b", 57, computed())                        \
    LINE(line_20_a, "20 A", 77, typed())                         \
    LINE(line_20_b, "20 B", 78, typed())                         \
    LINE(line_20_c, "20 C", 79, typed())                         \
    LINE(line_20_d, "20 D", 80, typed())                         \
    LINE(line_21_a, "21 A", 81, typed())                         \
    LINE(line_21_b, "21 B", 82, typed())                         \
    LINE(line_21_c, "21 C", 83, typed())                         \
    LINE(line_21_d, "21 D", 84, typed())                         \
    LINE(line_22_a, "22 A", 85, typed())                         \
    LINE(line_22_b, "22 B", 86, typed())                         \
    LINE(line_22_c, "22 C", 87, typed())                         \
    LINE(line_22_d, "22 D", 88, typed())                         \
    LINE(line_23_a, "23 A", 89, computed())                      \
    LINE(line_23_b, "23 B", 90, computed())                      \
    LINE(line_23_c, "23 C", 91, computed())                      \
    LINE(line_23_d, "23 D", 92, computed())                      \
    LINE(line_24_a, "24 A", 93, computed())                      \
    LINE(line_24_b, "24 B", 94, computed())                      \
    LINE(line_24_c, "24 C", 95, computed())                      \
    LINE(line_24_d, "24 D", 96, computed())                      \
    LINE(line_25a_a, "25a A", 98, typed())                       \
    LINE(line_25a_b, "25a B", 99, typed())                       \
    LINE(line_25a_c, "25a C", 100, typed())                      \
    LINE(line_25a_d, "25a D", 101, typed())                      \
    LINE(line_25b_a, "25b A", 102, computed())                   \
    LINE(line_25b_b, "25b B", 103, computed())                   \
    LINE(line_25b_c, "25b C", 104, computed())                   \
    LINE(line_25b_d, "25b D", 105, computed())                   \
    LINE(line_26a_a, "26a A", 108, typed())                      \
    LINE(line_26a_b, "26a B", 109, typed())                      \
    LINE(line_26a_c, "26a C", 110, typed())                      \
    LINE(line_26a_d, "26a D", 111, typed())                      \
    LINE(line_26b_a, "26b A", 113, typed())                      \
    LINE(line_26b_b, "26b B", 114, typed())                      \
    LINE(line_26b_c, "26b C", 115, typed())                      \
    LINE(line_26b_d, "26b D", 116, typed())                      \
    LINE(line_26c_a, "26c A", 118, typed())                      \
    LINE(line_26c_b, "26c B", 119, typed())                      \
    LINE(line_26c_c, "26c C", 120, typed())                      \
    LINE(line_26c_d, "26c D", 121, typed())                      \
    LINE(line_26d_a, "26d A", 122, typed())                      \
    LINE(line_26d_b, "26d B", 123, typed())                      \
    LINE(line_26d_c, "26d C", 124, typed())                      \
    LINE(line_26d_d, "26d D", 125, typed())                      \
    LINE(line_26e_a, "26e A", 127, typed())                      \
    LINE(line_26e_b, "26e B", 128, typed())                      \
    LINE(line_26e_c, "26e C", 129, typed())                      \
    LINE(line_26e_d, "26e D", 130, typed())                      \
    LINE(line_26f_a, "26f A", 131, typed())                      \
    LINE(line_26f_b, "26f B", 132, typed())                      \
    LINE(line_26f_c, "26f C", 133, typed())                      \
    LINE(line_26f_d, "26f D", 134, typed())                      \
    LINE(line_26g_a, "26g A", 135, computed())                   \
    LINE(line_26g_b, "26g B", 136, computed())                   \
    LINE(line_26g_c, "26g C", 137, computed())                   \
    LINE(line_26g_d, "26g D", 138, computed())                   \
    LINE(line_27a_a, "27a A", 140, typed())                      \
    LINE(line_27a_b, "27a B", 141, typed())                      \
    LINE(line_27a_c, "27a C", 142, typed())                      \
    LINE(line_27a_d, "27a D", 143, typed())                      \
    LINE(line_27b_a, "27b A", 144, typed())                      \
    LINE(line_27b_b, "27b B", 145, typed())                      \
    LINE(line_27b_c, "27b C", 146, typed())                      \
    LINE(line_27b_d, "27b D", 147, typed())                      \
    LINE(line_27c_a, "27c A", 148, computed())                   \
    LINE(line_27c_b, "27c B", 149, computed())                   \
    LINE(line_27c_c, "27c C", 150, computed())                   \
    LINE(line_27c_d, "27c D", 151, computed())                   \
    LINE(line_28a_a, "28a A", 154, typed())                      \
    LINE(line_28a_b, "28a B", 155, typed())                      \
    LINE(line_28a_c, "28a C", 156, typed())                      \
    LINE(line_28a_d, "28a D", 157, typed())                      \
    LINE(line_28b_a, "28b A", 158, computed())                   \
    LINE(line_28b_b, "28b B", 159, computed())                   \
    LINE(line_28b_c, "28b C", 160, computed())                   \
    LINE(line_28b_d, "28b D", 161, computed())                   \
    LINE(line_29a_a, "29a A", 164, typed())                      \
    LINE(line_29a_b, "29a B", 165, typed())                      \
    LINE(line_29a_c, "29a C", 166, typed())                      \
    LINE(line_29a_d, "29a D", 167, typed())                      \
    LINE(line_29b_a, "29b A", 168, computed())                   \
    LINE(line_29b_b, "29b B", 169, computed())                   \
    LINE(line_29b_c, "29b C", 170, computed())                   \
    LINE(line_29b_d, "29b D", 171, computed())                   \
    LINE(line_30, "30", 173, computed())                         \
    LINE(line_31, "31", 175, computed())                         \
    LINE(line_32, "32", 177, computed())                         \
    LINE(line_33_a, "33(a)", 187, typed())                       \
    LINE(line_33_b, "33(b)", 188, typed())                       \
    LINE(line_34_a, "34(a)", 189, typed())                       \
    LINE(line_34_b, "34(b)", 190, typed())                       \
    LINE(line_35_a, "35(a)", 191, computed())                    \
    LINE(line_35_b, "35(b)", 192, computed())                    \
    LINE(part_1_sales, "1(d) rows", 203, detail_column())        \
    LINE(part_1_depreciation, "1(e) rows", 204, detail_column()) \
    LINE(part_1_cost, "1(f) rows", 205, detail_column())         \
    LINE(part_1_loss, "1(g) rows", 206, detail_column())         \
    LINE(part_1_gain, "1(h) rows", 207, detail_column())         \
    LINE(part_2_sales, "9(d) rows", 223, detail_column())        \
    LINE(part_2_depreciation, "9(e) rows", 224, detail_column()) \
    LINE(part_2_cost, "9(f) rows", 225, detail_column())         \
    LINE(part_2_loss, "9(g) rows", 226, detail_column())         \
    LINE(part_2_gain, "9(h) rows", 227, detail_column())
