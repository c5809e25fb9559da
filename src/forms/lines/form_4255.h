// Form 4255 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4255(LINE, ROW) \
    LINE(line_1_a, "1 A", 16, typed())      \
    LINE(line_1_b, "1 B", 17, typed())      \
    LINE(line_1_c, "1 C", 18, typed())      \
    LINE(line_1_d, "1 D", 19, typed())      \
    LINE(line_1_e, "1 E", 20, typed())      \
    LINE(line_3_a, "3 A", 28, typed())      \
    LINE(line_3_b, "3 B", 29, typed())      \
    LINE(line_3_c, "3 C", 30, typed())      \
    LINE(line_3_d, "3 D", 31, typed())      \
    LINE(line_3_e, "3 E", 32, typed())      \
    LINE(line_5_a, "5 A", 40, typed())      \
    LINE(line_5_b, "5 B", 41, typed())      \
    LINE(line_5_c, "5 C", 42, typed())      \
    LINE(line_5_d, "5 D", 43, typed())      \
    LINE(line_5_e, "5 E", 44, typed())      \
    LINE(line_6_a, "6 A", 46, computed())   \
    LINE(line_6_b, "6 B", 47, computed())   \
    LINE(line_6_c, "6 C", 48, computed())   \
    LINE(line_6_d, "6 D", 49, computed())   \
    LINE(line_6_e, "6 E", 50, computed())   \
    LINE(line_7_a, "7 A", 52, computed())   \
    LINE(line_7_b, "7 B", 53, computed())   \
    LINE(line_7_c, "7 C", 54, computed())   \
    LINE(line_7_d, "7 D", 55, computed())   \
    LINE(line_7_e, "7 E", 56, computed())   \
    LINE(line_10_a, "10 A", 69, typed())    \
    LINE(line_10_b, "10 B", 70, typed())    \
    LINE(line_10_c, "10 C", 71, typed())    \
    LINE(line_10_d, "10 D", 72, typed())    \
    LINE(line_10_e, "10 E", 73, typed())    \
    LINE(line_11_a, "11 A", 75, computed()) \
    LINE(line_11_b, "11 B", 76, computed()) \
    LINE(line_11_c, "11 C", 77, computed()) \
    LINE(line_11_d, "11 D", 78, computed()) \
    LINE(line_11_e, "11 E", 79, computed()) \
    LINE(line_12, "12", 80, computed())     \
    LINE(line_13, "13", 82, typed())        \
    LINE(line_14, "14", 83, computed())     \
    LINE(line_15, "15", 86, typed())        \
    LINE(line_16, "16", 88, computed())
