// Form 8615 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8615(LINE, ROW) \
    LINE(parent_single, "parent single", 4, box().formats("yb"))                       \
    LINE(parent_joint, "parent married filing jointly", 5, box().formats("yb"))        \
    LINE(parent_separate, "parent married filing separately", 6, box().formats("yb"))  \
    LINE(parent_head_of_household, "parent head of household", 7, box().formats("yb")) \
    LINE(line_1, "1", 13, typed())                                                     \
    LINE(line_2, "2", 15, typed())                                                     \
    LINE(line_3, "3", 17, computed())                                                  \
    LINE(line_4, "4", 18, computed())                                                  \
    LINE(line_5, "5", 19, computed())                                                  \
    LINE(line_6, "6", 22, typed())                                                     \
    LINE(line_7, "7", 24, typed())                                                     \
    LINE(line_8, "8", 25, computed())                                                  \
    LINE(line_9_tax_table, "9 Tax Table", 27, box().formats("yb"))                     \
    LINE(line_9_rate_schedule, "9 Tax Rate Schedule", 28, box().formats("yb"))         \
    LINE(line_9_schedule_d, "9 Schedule D", 29, box().formats("yb"))                   \
    LINE(line_9, "9", 30, typed().formats("np"))                                       \
    LINE(line_10, "10", 35, typed())                                                   \
    LINE(line_11, "11", 37, computed())                                                \
    LINE(line_12a, "12a", 38, computed())                                              \
    LINE(line_12b, "12b", 39, ratio())                                                 \
    LINE(line_13, "13", 40, computed())                                                \
    LINE(line_14, "14", 43, computed())                                                \
    LINE(line_15_tax_table, "15 Tax Table", 45, box().formats("yb"))                   \
    LINE(line_15_rate_schedule, "15 Tax Rate Schedule", 46, box().formats("yb"))       \
    LINE(line_15_schedule_d, "15 Schedule D", 47, box().formats("yb"))                 \
    LINE(line_15, "15", 48, computed())                                                \
    LINE(line_16, "16", 49, computed())                                                \
    LINE(line_17_tax_table, "17 Tax Table", 50, box().formats("yb"))                   \
    LINE(line_17_rate_schedule, "17 Tax Rate Schedule", 52, box().formats("yb"))       \
    LINE(line_17_schedule_d, "17 Schedule D", 53, box().formats("yb"))                 \
    LINE(line_17, "17", 54, computed())                                                \
    LINE(line_18, "18", 56, computed())
