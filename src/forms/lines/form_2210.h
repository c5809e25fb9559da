// Form 2210 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_2210(LINE, ROW) \
    LINE(name, "name", 6, text())                                          \
    LINE(ssn, "social security number", 7, text().formats("s"))            \
    LINE(line_1, "1", 17, computed())                                      \
    LINE(line_2, "2", 18, typed())                                         \
    LINE(line_3, "3", 19, computed())                                      \
    LINE(line_4, "4", 20, computed())                                      \
    LINE(line_5, "5", 21, computed())                                      \
    LINE(line_6, "6", 22, typed())                                         \
    LINE(line_7, "7", 23, computed())                                      \
    LINE(line_8, "8", 24, computed())                                      \
    LINE(line_9, "9", 25, computed())                                      \
    LINE(line_10, "10", 27, computed())                                    \
    LINE(line_11, "11", 29, computed())                                    \
    LINE(line_12, "12", 30, typed())                                       \
    LINE(line_13, "13", 31, computed())                                    \
    LINE(line_14a, "14(a)", 36, computed())                                \
    LINE(line_14b, "14(b)", 37, computed())                                \
    LINE(line_14c, "14(c)", 38, computed())                                \
    LINE(line_14d, "14(d)", 39, computed())                                \
    LINE(line_15a, "15(a)", 43, typed())                                   \
    LINE(line_15b, "15(b)", 44, typed())                                   \
    LINE(line_15c, "15(c)", 45, typed())                                   \
    LINE(line_15d, "15(d)", 46, typed())                                   \
    LINE(line_16b, "16(b)", 48, computed())                                \
    LINE(line_16c, "16(c)", 49, computed())                                \
    LINE(line_16d, "16(d)", 50, computed())                                \
    LINE(line_17b, "17(b)", 51, computed())                                \
    LINE(line_17c, "17(c)", 52, computed())                                \
    LINE(line_17d, "17(d)", 53, computed())                                \
    LINE(line_18b, "18(b)", 55, computed())                                \
    LINE(line_18c, "18(c)", 56, computed())                                \
    LINE(line_18d, "18(d)", 57, computed())                                \
    LINE(line_19a, "19(a)", 59, computed())                                \
    LINE(line_19b, "19(b)", 60, computed())                                \
    LINE(line_19c, "19(c)", 61, computed())                                \
    LINE(line_19d, "19(d)", 62, computed())                                \
    LINE(line_20b, "20(b)", 64, computed())                                \
    LINE(line_20c, "20(c)", 65, computed())                                \
    LINE(line_20d, "20(d)", 66, computed())                                \
    LINE(line_21a, "21(a)", 69, computed())                                \
    LINE(line_21b, "21(b)", 70, computed())                                \
    LINE(line_21c, "21(c)", 71, computed())                                \
    LINE(line_21d, "21(d)", 72, computed())                                \
    LINE(line_22a, "22(a)", 74, computed())                                \
    LINE(line_22b, "22(b)", 75, computed())                                \
    LINE(line_22c, "22(c)", 76, computed())                                \
    LINE(line_22d, "22(d)", 77, computed())                                \
    LINE(line_23a, "23(a)", 84, computed())                                \
    LINE(line_23b, "23(b)", 85, computed())                                \
    LINE(line_23c, "23(c)", 86, computed())                                \
    LINE(line_23d, "23(d)", 87, computed())                                \
    LINE(line_24a, "24(a)", 95, typed())                                   \
    LINE(line_24b, "24(b)", 96, typed())                                   \
    LINE(line_24c, "24(c)", 97, typed())                                   \
    LINE(line_25a, "25(a)", 101, computed())                               \
    LINE(line_25b, "25(b)", 102, computed())                               \
    LINE(line_25c, "25(c)", 103, computed())                               \
    LINE(line_26a, "26(a)", 111, typed())                                  \
    LINE(line_26b, "26(b)", 112, typed())                                  \
    LINE(line_26c, "26(c)", 113, typed())                                  \
    LINE(line_27a, "27(a)", 117, computed())                               \
    LINE(line_27b, "27(b)", 118, computed())                               \
    LINE(line_27c, "27(c)", 119, computed())                               \
    LINE(line_28a, "28(a)", 127, typed())                                  \
    LINE(line_28b, "28(b)", 128, typed())                                  \
    LINE(line_28c, "28(c)", 129, typed())                                  \
    LINE(line_28d, "28(d)", 130, typed())                                  \
    LINE(line_29a, "29(a)", 133, computed())                               \
    LINE(line_29b, "29(b)", 134, computed())                               \
    LINE(line_29c, "29(c)", 135, computed())                               \
    LINE(line_29d, "29(d)", 136, computed())                               \
    LINE(line_30, "30", 141, computed())                                   \
    LINE(wages, "wages", 142, computed())                                  \
    LINE(adjusted_gross_income, "adjusted gross income", 144, computed())  \
    LINE(wage_ratio, "wage ratio", 146, ratio())                           \
    LINE(penalty_reduced, "part of the penalty reduced", 148, computed())  \
    LINE(line_31, "31", 151, computed())
