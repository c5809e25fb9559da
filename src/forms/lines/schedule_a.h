// Schedule A (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Each detail schedule keeps a
// description and an amount column on lines of their own (100 to 119), its total
// going onto the form line named after the paper's line.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_A(LINE, ROW)                                        \
    LINE(line_1a, "1a", 3, typed())                                               \
    LINE(line_1b, "1b", 4, typed())                                               \
    ROW(6, detail("TN"))                                                          \
    ROW(7, detail("TN"))                                                          \
    LINE(line_1c, "1c", 8, detail_total(101))                                     \
    LINE(line_2, "2", 9, computed())                                              \
    LINE(line_3, "3", 10, computed())                                             \
    LINE(line_4, "4", 11, computed())                                             \
    LINE(line_5, "5", 12, typed())                                                \
    LINE(line_6, "6", 13, typed())                                                \
    ROW(15, detail("TN"))                                                         \
    LINE(line_7, "7", 16, detail_total(103))                                      \
    LINE(line_8, "8", 17, computed())                                             \
    LINE(line_9a, "9a", 23, typed())                                              \
    LINE(line_9b, "9b", 27, typed())                                              \
    LINE(line_10, "10", 28, typed())                                              \
    LINE(line_11, "11", 29, detail_total(105))                                    \
    LINE(line_12a, "12a", 30, detail_total(107))                                  \
    LINE(line_12b, "12b", 31, computed())                                         \
    LINE(line_13, "13", 32, computed())                                           \
    LINE(line_14a, "14a", 34, detail_total(109))                                  \
    ROW(37, detail("TN"))                                                         \
    LINE(line_14b, "14b", 38, detail_total(111))                                  \
    LINE(line_15, "15", 39, detail_total(113))                                    \
    LINE(line_16, "16", 40, detail_total(115))                                    \
    LINE(line_17, "17", 41, computed())                                           \
    LINE(line_18, "18", 43, carried(Form::form_4684))                             \
    LINE(line_19, "19", 45, carried(Form::form_3903))                             \
    LINE(line_20, "20", 46, carried(Form::form_2106))                             \
    ROW(48, detail("TN"))                                                         \
    LINE(line_21, "21", 49, detail_total(117))                                    \
    LINE(line_22, "22", 50, computed())                                           \
    LINE(line_23, "23", 52, computed())                                           \
    LINE(line_24, "24", 53, computed())                                           \
    ROW(55, detail("TN"))                                                         \
    ROW(56, detail("TN"))                                                         \
    LINE(line_25, "25", 57, detail_total(119))                                    \
    LINE(line_26, "26", 59, computed())                                           \
                                                                                  \
    LINE(line_1c_description, "1c description", 100, detail_column())            \
    LINE(line_1c_amount, "1c amount", 101, detail_column())                       \
    LINE(line_7_description, "7 description", 102, detail_column())              \
    LINE(line_7_amount, "7 amount", 103, detail_column())                         \
    LINE(line_11_description, "11 description", 104, detail_column())            \
    LINE(line_11_amount, "11 amount", 105, detail_column())                       \
    LINE(line_12a_description, "12a description", 106, detail_column())          \
    LINE(line_12a_amount, "12a amount", 107, detail_column())                     \
    LINE(line_14a_description, "14a description", 108, detail_column())          \
    LINE(line_14a_amount, "14a amount", 109, detail_column())                     \
    LINE(line_14b_description, "14b description", 110, detail_column())          \
    LINE(line_14b_amount, "14b amount", 111, detail_column())                     \
    LINE(line_15_description, "15 description", 112, detail_column())            \
    LINE(line_15_amount, "15 amount", 113, detail_column())                       \
    LINE(line_16_description, "16 description", 114, detail_column())            \
    LINE(line_16_amount, "16 amount", 115, detail_column())                       \
    LINE(line_21_description, "21 description", 116, detail_column())            \
    LINE(line_21_amount, "21 amount", 117, detail_column())                       \
    LINE(line_25_description, "25 description", 118, detail_column())            \
    LINE(line_25_amount, "25 amount", 119, detail_column())
