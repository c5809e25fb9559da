// Schedule SE (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Lines 55 to 59 are the worksheet's
// own: further nonfarm profit of each spouse, whose schedule the copy is, and
// the box that keeps lines 2 and 11a as typed.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_SE(LINE, ROW) \
    LINE(line_1, "1", 13, typed())                                                 \
    LINE(line_2, "2", 16, computed().formats("n"))                                                 \
    LINE(line_4, "4", 26, typed())                                                 \
    LINE(line_5, "5", 27, computed())                                              \
    LINE(line_6, "6", 30, typed())                                                 \
    LINE(line_7, "7", 32, computed())                                              \
    LINE(line_8, "8", 33, computed())                                              \
    LINE(line_9, "9", 35, computed())                                              \
    LINE(line_11a, "11a", 41, computed().formats("n"))                                             \
    LINE(line_11b, "11b", 43, typed())                                             \
    LINE(line_11c, "11c", 44, computed().formats("np"))                            \
    LINE(line_12, "12", 45, computed().formats("np"))                              \
    LINE(line_13a, "13a", 49, typed())                                             \
    LINE(line_13b, "13b", 50, computed().formats("np"))                            \
    LINE(line_14, "14", 51, computed())                                            \
    LINE(line_16, "16", 54, computed())                                            \
    LINE(taxpayer_further_profit, "taxpayer further nonfarm profit", 55, typed())  \
    LINE(spouse_further_profit, "spouse further nonfarm profit", 56, typed())      \
    LINE(whose_schedule, "whose schedule", 57, text())                             \
    LINE(typed_by_hand, "lines 2 and 11a typed box", 59, box())
