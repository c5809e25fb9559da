// Form 6251 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_6251(LINE, ROW) \
    LINE(line_1, "1", 1, computed())                                         \
    LINE(line_2, "2", 2, typed())                                            \
    LINE(line_3, "3", 3, computed())                                         \
    LINE(line_4a, "4a", 5, computed())                                       \
    LINE(line_4b, "4b", 6, computed())                                       \
    LINE(line_4c, "4c", 7, computed())                                       \
    LINE(line_4d, "4d", 8, computed())                                       \
    LINE(line_4e, "4e", 9, computed())                                       \
    LINE(line_4f, "4f", 10, typed())                                         \
    LINE(line_4g, "4g", 11, typed())                                         \
    LINE(line_4h, "4h", 12, typed())                                         \
    LINE(line_4i, "4i", 13, typed())                                         \
    LINE(line_4j, "4j", 14, typed())                                         \
    LINE(line_4k, "4k", 15, typed())                                         \
    LINE(line_4l, "4l", 16, typed())                                         \
    LINE(line_4m, "4m", 17, typed())                                         \
    LINE(line_4n, "4n", 18, typed())                                         \
    LINE(line_4o, "4o", 19, typed())                                         \
    LINE(line_4p, "4p", 20, typed())                                         \
    LINE(line_4q, "4q", 21, typed())                                         \
    LINE(line_4r, "4r", 22, typed())                                         \
    LINE(line_4s, "4s", 23, computed())                                      \
    LINE(line_5a, "5a", 25, typed())                                         \
    LINE(line_5b, "5b", 26, typed())                                         \
    LINE(line_5c, "5c", 27, typed())                                         \
    LINE(line_5d, "5d", 28, typed())                                         \
    LINE(line_5e, "5e", 29, typed())                                         \
    LINE(line_5f, "5f", 30, typed())                                         \
    LINE(line_5g, "5g", 31, typed())                                         \
    LINE(line_5h, "5h", 32, typed())                                         \
    LINE(line_5i, "5i", 33, typed())                                         \
    LINE(line_5j, "5j", 34, computed())                                      \
    LINE(line_6, "6", 35, computed())                                        \
    LINE(line_7, "7", 36, computed())                                        \
    LINE(line_8, "8", 37, computed())                                        \
    LINE(line_9, "9", 38, computed())                                        \
    LINE(line_10, "10", 39, computed())                                      \
    LINE(line_11, "11", 40, computed())                                      \
    LINE(line_12, "12", 41, computed())                                      \
    LINE(line_13, "13", 42, computed())                                      \
    LINE(line_14, "14", 43, computed())                                      \
    LINE(line_15, "15", 44, computed())                                      \
    LINE(line_16, "16", 45, computed())                                      \
    LINE(line_17, "17", 46, computed())                                      \
    LINE(line_18, "18", 47, computed())                                      \
    LINE(line_19, "19", 48, computed())                                      \
    LINE(nol_claimed, "NOL deduction claimed", 50, typed())                  \
    LINE(foreign_credit_claimed, "foreign tax credit claimed", 51, typed())
