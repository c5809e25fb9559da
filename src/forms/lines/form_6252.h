// Form 6252 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address, named by their paper labels.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_6252(LINE, ROW) \
    LINE(line_1, "1", 13, typed())               \
    LINE(line_2, "2", 15, typed())               \
    LINE(line_3, "3", 16, computed())            \
    LINE(line_4, "4", 17, typed())               \
    LINE(line_5, "5", 18, typed())               \
    LINE(line_6, "6", 19, computed())            \
    LINE(line_7, "7", 20, typed())               \
    LINE(line_8, "8", 21, typed())               \
    LINE(line_9, "9", 22, computed())            \
    LINE(line_10, "10", 23, computed())          \
    LINE(line_11, "11", 24, typed())             \
    LINE(line_12, "12", 25, computed())          \
    LINE(line_13, "13", 26, computed())          \
    LINE(line_14, "14", 27, computed())          \
    LINE(line_15, "15", 29, ratio())             \
    LINE(line_16, "16", 30, typed())             \
    LINE(line_17, "17", 31, typed())             \
    LINE(line_17_debts, "17 debts", 32, typed()) \
    LINE(line_18, "18", 33, computed())          \
    LINE(line_19, "19", 35, typed())             \
    LINE(line_20, "20", 36, computed())          \
    LINE(line_21, "21", 37, typed())             \
    LINE(line_22, "22", 38, computed())          \
    LINE(line_26, "26", 55, typed())             \
    LINE(line_27, "27", 56, typed())             \
    LINE(line_28, "28", 57, computed())          \
    LINE(line_29, "29", 58, computed())          \
    LINE(line_30, "30", 59, computed())          \
    LINE(line_31, "31", 60, computed())          \
    LINE(line_32, "32", 61, typed())             \
    LINE(line_33, "33", 62, computed())
