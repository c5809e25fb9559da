// Form 4952 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4952(LINE, ROW) \
    LINE(check_mark, "check mark", 1, box()) \
    LINE(line_1, "1", 5, typed())            \
    LINE(line_2, "2", 8, typed())            \
    LINE(line_3, "3", 9, computed())         \
    LINE(line_4, "4", 10, typed())           \
    LINE(line_5, "5", 12, computed())        \
    LINE(line_6, "6", 13, computed())        \
    LINE(line_7, "7", 14, computed())        \
    LINE(line_8, "8", 16, computed())        \
    LINE(line_9, "9", 17, computed())        \
    LINE(line_10, "10", 18, computed())      \
    LINE(line_11, "11", 19, computed())      \
    LINE(line_12, "12", 20, computed())      \
    LINE(line_13, "13", 21, computed())      \
    LINE(line_14, "14", 22, computed())
