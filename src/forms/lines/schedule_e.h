// Schedule E (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Part I has a column for each
// property, A, B and C (line_4_a ... line_4_c). The detail schedules keep their
// amounts on lines of their own: other expenses of A, B and C on 291-293, the
// partnership and S corporation columns (f) to (j) on 310-314, the estate and
// trust columns (c) to (f) on 330-333.
#pragma once

#include "forms/lines/line_table.h"

// Presents the form's rows, then the amount columns of its detail schedules, to the LINE and ROW
// macros a caller passes in. A line with a column per property is flattened into three entries
// with consecutive numbers, in the order A, B, C, so no entry stands for the whole line. Some of
// these lines add a computed totals entry directly after C. Later rows for partnerships, estates
// and trusts are split by form column instead, and their numbered totals point to the amount
// columns at the end of the list.
#define LEDGRA_LINES_SCHEDULE_E(LINE, ROW) \
    LINE(line_4_a, "4 A", 26, typed())                                      \
    LINE(line_4_b, "4 B", 27, typed())                                      \
    LINE(line_4_c, "4 C", 28, typed())                                      \
    LINE(line_4_total, "4 totals", 29, computed())                          \
    LINE(line_5_a, "5 A", 30, typed())                                      \
    LINE(line_5_b, "5 B", 31, typed())                                      \
    LINE(line_5_c, "5 C", 32, typed())                                      \
    LINE(line_5_total, "5 totals", 33, computed())                          \
    LINE(line_6_a, "6 A", 35, typed())                                      \
    LINE(line_6_b, "6 B", 36, typed())                                      \
    LINE(line_6_c, "6 C", 37, typed())                                      \
    LINE(line_7_a, "7 A", 38, typed())                                      \
    LINE(line_7_b, "7 B", 39, typed())                                      \
    LINE(line_7_c, "7 C", 40, typed())                                      \
    LINE(line_8_a, "8 A", 41, typed())                                      \
    LINE(line_8_b, "8 B", 42, typed())                                      \
    LINE(line_8_c, "8 C", 43, typed())                                      \
    LINE(line_9_a, "9 A", 44, typed())                                      \
    LINE(line_9_b, "9 B", 45, typed())                                      \
    LINE(line_9_c, "9 C", 46, typed())                                      \
    LINE(line_10_a, "10 A", 47, typed())                                    \
    LINE(line_10_b, "10 B", 48, typed())                                    \
    LINE(line_10_c, "10 C", 49, typed())                                    \
    LINE(line_11_a, "11 A", 50, typed())                                    \
    LINE(line_11_b, "11 B", 51, typed())                                    \
    LINE(line_11_c, "11 C", 52, typed())                                    \
    LINE(line_12_a, "12 A", 56, typed())                                    \
    LINE(line_12_b, "12 B", 57, typed())                                    \
    LINE(line_12_c, "12 C", 58, typed())                                    \
    LINE(line_12_total, "12 totals", 59, computed())                        \
    LINE(line_13_a, "13 A", 60, typed())                                    \
    LINE(line_13_b, "13 B", 61, typed())                                    \
    LINE(line_13_c, "13 C", 62, typed())                                    \
    LINE(line_14_a, "14 A", 63, typed())                                    \
    LINE(line_14_b, "14 B", 64, typed())                                    \
    LINE(line_14_c, "14 C", 65, typed())                                    \
    LINE(line_15_a, "15 A", 66, typed())                                    \
    LINE(line_15_b, "15 B", 67, typed())                                    \
    LINE(line_15_c, "15 C", 68, typed())                                    \
    LINE(line_16_a, "16 A", 72, typed())                                    \
    LINE(line_16_b, "16 B", 73, typed())                                    \
    LINE(line_16_c, "16 C", 74, typed())                                    \
    LINE(line_17_a, "17 A", 75, typed())                                    \
    LINE(line_17_b, "17 B", 76, typed())                                    \
    LINE(line_17_c, "17 C", 77, typed())                                    \
    LINE(line_18_a, "18 A", 78, typed())                                    \
    LINE(line_18_b, "18 B", 79, typed())                                    \
    LINE(line_18_c, "18 C", 80, typed())                                    \
    ROW(84, detail("T"))                                                    \
    LINE(line_19_a, "19 A", 85, detail_total(291))                          \
    LINE(line_19_b, "19 B", 86, detail_total(292))                          \
    LINE(line_19_c, "19 C", 87, detail_total(293))                          \
    LINE(line_20_a, "20 A", 92, computed())                                 \
    LINE(line_20_b, "20 B", 93, computed())                                 \
    LINE(line_20_c, "20 C", 94, computed())                                 \
    LINE(line_20_total, "20 totals", 95, computed())                        \
    LINE(line_21_a, "21 A", 100, typed())                                   \
    LINE(line_21_b, "21 B", 101, typed())                                   \
    LINE(line_21_c, "21 C", 102, typed())                                   \
    LINE(line_21_total, "21 totals", 103, computed())                       \
    LINE(line_22_a, "22 A", 104, computed())                                \
    LINE(line_22_b, "22 B", 105, computed())                                \
    LINE(line_22_c, "22 C", 106, computed())                                \
    LINE(line_23_a, "23 A", 113, computed())                                \
    LINE(line_23_b, "23 B", 114, computed())                                \
    LINE(line_23_c, "23 C", 115, computed())                                \
    LINE(line_23_adjustment_1_a, "23 loss adjustment (1) A", 116, typed())  \
    LINE(line_23_adjustment_1_b, "23 loss adjustment (1) B", 117, typed())  \
    LINE(line_23_adjustment_1_c, "23 loss adjustment (1) C", 118, typed())  \
    LINE(line_23_adjustment_2_a, "23 loss adjustment (2) A", 119, typed())  \
    LINE(line_23_adjustment_2_b, "23 loss adjustment (2) B", 120, typed())  \
    LINE(line_23_adjustment_2_c, "23 loss adjustment (2) C", 121, typed())  \
    LINE(line_24_a, "24 A", 131, computed())                                \
    LINE(line_24_b, "24 B", 132, computed())                                \
    LINE(line_24_c, "24 C", 133, computed())                                \
    LINE(line_25, "25", 134, computed())                                    \
    LINE(line_26, "26", 135, computed())                                    \
    LINE(line_27, "27", 136, computed())                                    \
    LINE(line_28, "28", 137, typed())                                       \
    LINE(line_29, "29", 140, computed())                                    \
    ROW(146, detail("T"))                                                   \
    ROW(147, detail("T"))                                                   \
    ROW(148, detail("T"))                                                   \
    ROW(149, detail("E"))                                                   \
    ROW(150, detail("YB"))                                                  \
    ROW(151, detail("YB"))                                                  \
    LINE(line_30f, "30 (f)", 156, detail_total(310))                        \
    LINE(line_30g, "30 (g)", 157, detail_total(311))                        \
    LINE(line_30h, "30 (h)", 158, detail_total(312))                        \
    LINE(line_30i, "30 (i)", 159, detail_total(313))                        \
    LINE(line_30j, "30 (j)", 160, detail_total(314))                        \
    LINE(line_31a_g, "31a (g)", 161, computed())                            \
    LINE(line_31a_j, "31a (j)", 162, computed())                            \
    LINE(line_31b_f, "31b (f)", 163, computed())                            \
    LINE(line_31b_h, "31b (h)", 164, computed())                            \
    LINE(line_31b_i, "31b (i)", 165, computed())                            \
    LINE(line_32a, "32a", 166, computed())                                  \
    LINE(line_32b, "32b", 167, computed())                                  \
    LINE(line_33, "33", 169, computed())                                    \
    ROW(173, detail("T"))                                                   \
    ROW(174, detail("E"))                                                   \
    LINE(line_34c, "34 (c)", 178, detail_total(330))                        \
    LINE(line_34d, "34 (d)", 179, detail_total(331))                        \
    LINE(line_34e, "34 (e)", 180, detail_total(332))                        \
    LINE(line_34f, "34 (f)", 181, detail_total(333))                        \
    LINE(line_35a_d, "35a (d)", 182, computed())                            \
    LINE(line_35a_f, "35a (f)", 183, computed())                            \
    LINE(line_35b_c, "35b (c)", 184, computed())                            \
    LINE(line_35b_e, "35b (e)", 185, computed())                            \
    LINE(line_36a, "36a", 186, computed())                                  \
    LINE(line_36b, "36b", 187, computed())                                  \
    LINE(line_37, "37", 189, computed())                                    \
    LINE(line_38d, "38 (d)", 196, typed())                                  \
    LINE(line_38e, "38 (e)", 197, typed())                                  \
    LINE(line_39, "39", 198, computed())                                    \
    LINE(line_40, "40", 200, typed())                                       \
    LINE(line_41, "41", 201, typed())                                       \
    LINE(line_42, "42", 202, computed())                                    \
    LINE(line_43, "43", 205, computed())                                    \
                                                                            \
    LINE(line_19_description, "19 description", 290, detail_column())       \
    LINE(line_19_a_amount, "19 A amount", 291, detail_column())             \
    LINE(line_19_b_amount, "19 B amount", 292, detail_column())             \
    LINE(line_19_c_amount, "19 C amount", 293, detail_column())             \
    LINE(line_30f_amount, "30 (f) amount", 310, detail_column())            \
    LINE(line_30g_amount, "30 (g) amount", 311, detail_column())            \
    LINE(line_30h_amount, "30 (h) amount", 312, detail_column())            \
    LINE(line_30i_amount, "30 (i) amount", 313, detail_column())            \
    LINE(line_30j_amount, "30 (j) amount", 314, detail_column())            \
    LINE(line_34c_amount, "34 (c) amount", 330, detail_column())            \
    LINE(line_34d_amount, "34 (d) amount", 331, detail_column())            \
    LINE(line_34e_amount, "34 (e) amount", 332, detail_column())            \
    LINE(line_34f_amount, "34 (f) amount", 333, detail_column())
