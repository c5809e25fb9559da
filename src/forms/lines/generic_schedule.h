// the generic schedule (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_GENERIC_SCHEDULE(LINE, ROW) \
    ROW(5, text())            \
    ROW(7, text())            \
    ROW(9, text())            \
    ROW(11, detail("T"))      \
    ROW(14, text())           \
    ROW(16, text())           \
    ROW(18, text())           \
    ROW(20, detail("T"))      \
    ROW(21, detail_total())  \
    ROW(24, text())           \
    ROW(26, text())           \
    ROW(28, text())           \
    ROW(30, detail("T"))      \
    ROW(31, detail_total())  \
    ROW(32, detail_total())  \
    ROW(35, reference())      \
    ROW(36, reference())      \
    ROW(37, reference())
