// Schedule B (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_B(LINE, ROW) \
    ROW(3, detail("T"))       \
    ROW(4, detail_total())   \
    ROW(6, detail("T"))       \
    ROW(7, detail_total())   \
    ROW(8, computed())        \
    ROW(12, detail("T"))      \
    ROW(13, detail_total())  \
    ROW(14, computed())       \
    ROW(15, computed())       \
    ROW(16, computed())       \
    ROW(17, computed())       \
    ROW(18, computed())
