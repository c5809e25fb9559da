// Form 8606 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8606(LINE, ROW) \
    LINE(line_1_first, "1 first amount", 8, typed())    \
    LINE(line_1_second, "1 second amount", 10, typed()) \
    LINE(line_1_third, "1 third amount", 12, typed())   \
    LINE(line_2, "2", 13, computed())                   \
    LINE(line_3, "3", 15, typed())                      \
    LINE(line_4, "4", 17, typed())                      \
    LINE(line_5, "5", 18, computed())                   \
    LINE(line_6, "6", 19, typed())                      \
    LINE(line_7, "7", 21, computed())                   \
    LINE(line_8, "8", 23, typed())                      \
    LINE(line_9, "9", 25, typed())                      \
    LINE(line_10, "10", 26, computed())                 \
    LINE(line_11, "11", 27, ratio())                    \
    LINE(line_12, "12", 29, computed())                 \
    LINE(line_13, "13", 30, computed())
