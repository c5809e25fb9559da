// Schedule F (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. The detail schedules keep
// description and amount on lines 200 to 205.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_F(LINE, ROW) \
    LINE(cash_method, "C (1) cash", 6, box())                          \
    LINE(line_1a, "1a", 24, typed())                                   \
    LINE(line_1b, "1b", 25, typed())                                   \
    LINE(line_1c, "1c", 26, computed().formats("np"))                  \
    LINE(line_2, "2", 27, typed())                                     \
    LINE(line_3a, "3a", 28, typed())                                   \
    LINE(line_3b, "3b", 29, typed())                                   \
    LINE(line_3c, "3c", 30, computed().formats("np"))                  \
    LINE(line_4, "4", 31, typed())                                     \
    LINE(line_5, "5", 32, typed())                                     \
    LINE(line_6, "6", 33, typed())                                     \
    LINE(line_7, "7", 34, typed())                                     \
    LINE(line_8, "8", 35, typed())                                     \
    LINE(line_9, "9", 36, typed())                                     \
    LINE(line_10, "10", 37, typed())                                   \
    LINE(line_11, "11", 38, detail_total(201))                         \
    LINE(line_12, "12", 40, computed())                                \
    LINE(line_13, "13", 42, typed())                                   \
    LINE(line_26a, "26a", 43, typed())                                 \
    LINE(line_14, "14", 44, typed())                                   \
    LINE(line_26b, "26b", 45, typed())                                 \
    LINE(line_15, "15", 47, typed())                                   \
    LINE(line_26c, "26c", 48, computed())                              \
    LINE(line_16, "16", 49, typed())                                   \
    LINE(line_27a, "27a", 50, typed())                                 \
    LINE(line_17, "17", 51, typed())                                   \
    LINE(line_27b, "27b", 52, typed())                                 \
    LINE(line_18, "18", 53, typed())                                   \
    LINE(line_28, "28", 54, typed())                                   \
    LINE(line_19, "19", 55, typed())                                   \
    LINE(line_29, "29", 56, typed())                                   \
    LINE(line_20, "20", 57, typed())                                   \
    LINE(line_30, "30", 58, typed())                                   \
    LINE(line_21, "21", 59, typed())                                   \
    LINE(line_31, "31", 60, typed())                                   \
    LINE(line_22, "22", 61, typed())                                   \
    LINE(line_32, "32", 62, typed())                                   \
    LINE(line_23a, "23a", 63, typed())                                 \
    LINE(line_33, "33", 64, typed())                                   \
    LINE(line_23b, "23b", 65, typed())                                 \
    LINE(line_34, "34", 66, typed())                                   \
    LINE(line_24, "24", 67, typed())                                   \
    ROW(68, detail_total())                                            \
    ROW(69, detail_total())                                            \
    LINE(line_25, "25", 70, typed())                                   \
    ROW(71, detail_total())                                            \
    ROW(72, detail_total())                                            \
    ROW(73, detail_total())                                            \
    LINE(line_35, "35", 74, detail_total(203))                         \
    LINE(line_36, "36", 75, computed())                                \
    LINE(line_37, "37", 77, computed())                                \
    LINE(line_38, "38", 87, typed())                                   \
    LINE(line_39a, "39a", 89, typed())                                 \
    LINE(line_39b, "39b", 90, typed())                                 \
    LINE(line_39c, "39c", 91, computed().formats("np"))                \
    LINE(line_40a, "40a", 92, typed())                                 \
    LINE(line_40b, "40b", 93, typed())                                 \
    LINE(line_41, "41", 94, typed())                                   \
    LINE(line_42, "42", 95, typed())                                   \
    LINE(line_43, "43", 96, typed())                                   \
    LINE(line_44, "44", 97, typed())                                   \
    LINE(line_45, "45", 98, detail_total(205))                         \
    LINE(line_46, "46", 99, computed().formats("np"))                  \
    LINE(line_47, "47", 101, typed())                                  \
    LINE(line_48, "48", 103, typed())                                  \
    LINE(line_49, "49", 104, computed().formats("np"))                 \
    LINE(line_50, "50", 106, typed())                                  \
    LINE(line_51, "51", 108, computed().formats("np"))                 \
    LINE(line_52, "52", 110, computed().formats("np"))                 \
                                                                       \
    LINE(line_11_description, "11 description", 200, detail_column())  \
    LINE(line_11_amount, "11 amount", 201, detail_column())            \
    LINE(line_35_description, "35 description", 202, detail_column())  \
    LINE(line_35_amount, "35 amount", 203, detail_column())            \
    LINE(line_45_description, "45 description", 204, detail_column())  \
    LINE(line_45_amount, "45 amount", 205, detail_column())
