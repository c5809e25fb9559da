// Form 2119 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address, named by their paper labels.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_2119(LINE, ROW) \
    LINE(line_5d, "5d", 19, box())                                   \
    LINE(line_7, "7", 29, typed())                                   \
    LINE(line_8, "8", 30, typed())                                   \
    LINE(line_9, "9", 31, computed())                                \
    LINE(line_10, "10", 32, typed())                                 \
    LINE(line_11, "11", 35, computed())                              \
    LINE(line_12, "12", 36, box())                                   \
    LINE(line_13, "13", 44, computed())                              \
    LINE(line_14, "14", 46, computed())                              \
    LINE(line_15, "15", 49, typed())                                 \
    LINE(line_16, "16", 50, computed())                              \
    LINE(line_17, "17", 51, typed())                                 \
    LINE(line_18, "18", 54, computed())                              \
    LINE(line_19, "19", 56, computed())                              \
    LINE(line_20, "20", 58, computed())                              \
    LINE(post_gain_to, "gain to report, posted to", 60, reference())
