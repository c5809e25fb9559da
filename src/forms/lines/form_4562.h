// Form 4562 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4562(LINE, ROW) \
    ROW(7, detail())                                                          \
    ROW(8, detail())                                                          \
    LINE(line_1_cost, "1(c)", 9, detail_total(302))                           \
    LINE(line_1_expense, "1(d)", 10, detail_total(303))                       \
    LINE(line_2, "2", 11, computed())                                         \
    LINE(line_3, "3", 12, computed())                                         \
    LINE(line_4, "4", 14, typed())                                            \
    LINE(line_5, "5", 15, computed())                                         \
    LINE(line_6a, "6a(g)", 26, typed())                                       \
    LINE(line_6b, "6b(g)", 31, typed())                                       \
    LINE(line_6c, "6c(g)", 36, typed())                                       \
    LINE(line_6d, "6d(g)", 41, typed())                                       \
    LINE(line_6e, "6e(g)", 46, typed())                                       \
    LINE(line_6f, "6f(g)", 51, typed())                                       \
    LINE(line_6g, "6g(g)", 56, typed())                                       \
    LINE(line_6h, "6h(g)", 61, typed())                                       \
    LINE(line_6i, "6i(g)", 66, typed())                                       \
    LINE(line_6j, "6j(g)", 71, typed())                                       \
    LINE(line_7, "7", 72, computed())                                         \
    LINE(line_8, "8", 73, typed())                                            \
    LINE(line_8_section_263a, "8 section 263A memo", 74, typed())             \
    LINE(line_9, "9", 75, typed())                                            \
    LINE(line_10, "10", 76, typed())                                          \
    LINE(line_11, "11", 79, computed())                                       \
    ROW(86, detail())                                                         \
    ROW(87, detail())                                                         \
    LINE(line_13_basis, "13(c)", 88, detail_total(372))                       \
    ROW(89, detail())                                                         \
    ROW(90, detail())                                                         \
    LINE(line_13_amortization, "13(f)", 91, detail_total(375))                \
    LINE(line_14, "14", 92, typed())                                          \
    LINE(line_15, "15", 94, computed())                                       \
    ROW(111, detail())                                                        \
    ROW(112, detail())                                                        \
    ROW(113, detail())                                                        \
    LINE(line_18_cost, "18(d)", 114, detail_total(383))                       \
    LINE(line_18_basis, "18(e)", 115, detail_total(384))                      \
    ROW(116, detail())                                                        \
    LINE(line_18_depreciation, "18(g)", 117, detail_total(386))               \
    LINE(line_18_expense, "18(h)", 118, detail_total(387))                    \
    LINE(line_19, "19", 120, computed())                                      \
    LINE(line_20, "20", 122, computed())                                      \
    LINE(line_21_vehicle_1, "21 vehicle 1", 130, typed())                     \
    LINE(line_21_vehicle_2, "21 vehicle 2", 131, typed())                     \
    LINE(line_21_vehicle_3, "21 vehicle 3", 132, typed())                     \
    LINE(line_21_vehicle_4, "21 vehicle 4", 133, typed())                     \
    LINE(line_21_vehicle_5, "21 vehicle 5", 134, typed())                     \
    LINE(line_21_vehicle_6, "21 vehicle 6", 135, typed())                     \
    LINE(line_22_vehicle_1, "22 vehicle 1", 137, typed())                     \
    LINE(line_22_vehicle_2, "22 vehicle 2", 138, typed())                     \
    LINE(line_22_vehicle_3, "22 vehicle 3", 139, typed())                     \
    LINE(line_22_vehicle_4, "22 vehicle 4", 140, typed())                     \
    LINE(line_22_vehicle_5, "22 vehicle 5", 141, typed())                     \
    LINE(line_22_vehicle_6, "22 vehicle 6", 142, typed())                     \
    LINE(line_23_vehicle_1, "23 vehicle 1", 144, typed())                     \
    LINE(line_23_vehicle_2, "23 vehicle 2", 145, typed())                     \
    LINE(line_23_vehicle_3, "23 vehicle 3", 146, typed())                     \
    LINE(line_23_vehicle_4, "23 vehicle 4", 147, typed())                     \
    LINE(line_23_vehicle_5, "23 vehicle 5", 148, typed())                     \
    LINE(line_23_vehicle_6, "23 vehicle 6", 149, typed())                     \
    LINE(line_24_vehicle_1, "24 vehicle 1", 151, computed())                  \
    LINE(line_24_vehicle_2, "24 vehicle 2", 152, computed())                  \
    LINE(line_24_vehicle_3, "24 vehicle 3", 153, computed())                  \
    LINE(line_24_vehicle_4, "24 vehicle 4", 154, computed())                  \
    LINE(line_24_vehicle_5, "24 vehicle 5", 155, computed())                  \
    LINE(line_24_vehicle_6, "24 vehicle 6", 156, computed())                  \
    LINE(post_line_11_to, "11 reference", 218, reference())                \
    LINE(post_line_15_to, "15 reference", 219, reference())                \
    LINE(expensing_cost, "1(c) cost", 302, detail_column())                   \
    LINE(expensing_expense, "1(d) expense", 303, detail_column())             \
    LINE(amortization_basis, "13(c) cost or basis", 372, detail_column())     \
    LINE(amortization_for_year, "13(f) amortization", 375, detail_column())   \
    LINE(listed_cost, "18(d) cost or basis", 383, detail_column())            \
    LINE(listed_basis, "18(e) basis for depreciation", 384, detail_column())  \
    LINE(listed_depreciation, "18(g) depreciation", 386, detail_column())     \
    LINE(listed_expense, "18(h) section 179 expense", 387, detail_column())
