// Form 8598 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8598(LINE, ROW) \
    LINE(line_1, "1", 5, typed())               \
    LINE(line_2, "2", 7, typed())               \
    LINE(line_3, "3", 9, typed())               \
    LINE(line_4, "4", 10, computed())           \
    LINE(line_5, "5", 17, typed())              \
    LINE(line_6, "6", 19, ratio())              \
    LINE(line_7, "7", 22, computed())           \
    LINE(line_8, "8", 25, computed())           \
    LINE(line_9, "9", 29, box().formats("ybt")) \
    LINE(line_10a, "10(a)", 30, text())         \
    LINE(line_10b, "10(b)", 31, text())         \
    LINE(line_10c, "10(c)", 32, text())         \
    LINE(line_11a, "11(a)", 33, typed())        \
    LINE(line_11b, "11(b)", 34, typed())        \
    LINE(line_11c, "11(c)", 35, typed())        \
    LINE(line_12a, "12(a)", 37, computed())     \
    LINE(line_12b, "12(b)", 38, computed())     \
    LINE(line_12c, "12(c)", 39, computed())     \
    LINE(line_13a, "13(a)", 42, typed())        \
    LINE(line_13b, "13(b)", 43, typed())        \
    LINE(line_13c, "13(c)", 44, typed())        \
    LINE(line_14b, "14(b)", 47, computed())     \
    LINE(line_14c, "14(c)", 48, computed())     \
    LINE(line_15a, "15(a)", 49, computed())     \
    LINE(line_15b, "15(b)", 50, computed())     \
    LINE(line_15c, "15(c)", 51, computed())     \
    LINE(line_16a, "16(a)", 52, computed())     \
    LINE(line_16b, "16(b)", 53, computed())     \
    LINE(line_16c, "16(c)", 54, computed())     \
    LINE(line_17a, "17(a)", 57, typed())        \
    LINE(line_17b, "17(b)", 58, typed())        \
    LINE(line_17c, "17(c)", 59, typed())        \
    LINE(line_18c, "18(c)", 63, computed())     \
    LINE(line_19b, "19(b)", 66, computed())     \
    LINE(line_19c, "19(c)", 67, computed())     \
    LINE(line_20b, "20(b)", 70, computed())     \
    LINE(line_20c, "20(c)", 71, computed())     \
    LINE(line_21a, "21(a)", 73, computed())     \
    LINE(line_21b, "21(b)", 74, computed())     \
    LINE(line_21c, "21(c)", 75, computed())     \
    LINE(line_22a, "22(a)", 78, typed())        \
    LINE(line_22b, "22(b)", 79, typed())        \
    LINE(line_22c, "22(c)", 80, typed())        \
    LINE(line_23a, "23(a)", 87, ratio())        \
    LINE(line_23b, "23(b)", 88, ratio())        \
    LINE(line_23c, "23(c)", 89, ratio())        \
    LINE(line_24a, "24(a)", 91, computed())     \
    LINE(line_24b, "24(b)", 92, computed())     \
    LINE(line_24c, "24(c)", 93, computed())     \
    LINE(line_25a, "25(a)", 95, computed())     \
    LINE(line_25b, "25(b)", 96, computed())     \
    LINE(line_25c, "25(c)", 97, computed())     \
    LINE(line_26, "26", 99, computed())         \
    LINE(line_27, "27", 102, computed())
