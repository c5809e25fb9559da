// Form 3903 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address, named by their paper labels.
#pragma once

#include "forms/lines/line_table.h"

// Hands each line of Form 3903, in rising number order, to whatever LINE macro the caller
// supplies, so several tables can be generated from this one list. Identifiers must stay unique,
// because a LINE that declares a name for each entry would otherwise clash. The number cannot be
// derived from the label, since the gaps vary: line_3 carries 3, line_4 carries 6 and line_29
// carries 53. Each entry but the last ends in a backslash that keeps it inside the macro.
#define LEDGRA_LINES_FORM_3903(LINE, ROW) \
    LINE(line_1, "1", 1, typed())       \
    LINE(line_2, "2", 2, typed())       \
    LINE(line_3, "3", 3, computed())    \
    LINE(line_4, "4", 6, typed())       \
    LINE(line_5, "5", 8, typed())       \
    LINE(line_6, "6", 9, typed())       \
    LINE(line_7, "7", 11, typed())      \
    LINE(line_8, "8", 12, computed())   \
    LINE(line_9, "9", 13, computed())   \
    LINE(line_10, "10", 14, computed()) \
    LINE(line_11, "11", 16, typed())    \
    LINE(line_12, "12", 17, typed())    \
    LINE(line_13, "13", 19, typed())    \
    LINE(line_14, "14", 20, computed()) \
    LINE(line_15, "15", 21, computed()) \
    LINE(line_16, "16", 22, computed()) \
    LINE(line_17, "17", 24, typed())    \
    LINE(line_18, "18", 25, typed())    \
    LINE(line_19, "19", 27, typed())    \
    LINE(line_20, "20", 28, computed()) \
    LINE(line_21, "21", 29, computed()) \
    LINE(line_22, "22", 30, computed()) \
    LINE(line_23, "23", 35, typed())    \
    LINE(line_24, "24", 39, typed())    \
    LINE(line_25, "25", 41, computed()) \
    LINE(line_26, "26", 44, computed()) \
    LINE(line_27, "27", 46, computed()) \
    LINE(line_28, "28", 49, computed()) \
    LINE(line_29, "29", 53, computed())
