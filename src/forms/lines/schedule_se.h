// Schedule SE (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_SE(LINE, ROW) \
    ROW(13, typed())                   \
    ROW(16, typed())                   \
    ROW(26, typed())                   \
    ROW(27, computed())                \
    ROW(30, typed())                   \
    ROW(32, computed())                \
    ROW(33, computed())                \
    ROW(35, computed())                \
    ROW(41, typed())                   \
    ROW(43, typed())                   \
    ROW(44, computed().formats("np"))  \
    ROW(45, computed().formats("np"))  \
    ROW(49, typed())                   \
    ROW(50, computed().formats("np"))  \
    ROW(51, computed())                \
    ROW(54, computed())                \
    ROW(55, typed())                   \
    ROW(56, typed())                   \
    ROW(57, text())                    \
    ROW(59, box())
