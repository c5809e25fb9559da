// Form 4868 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4868(LINE, ROW) \
    ROW(2, text())                \
    ROW(3, text().formats("s"))   \
    ROW(5, text())                \
    ROW(6, text())                \
    ROW(8, text().formats("ts"))  \
    ROW(16, computed())           \
    ROW(17, computed())           \
    ROW(18, typed())              \
    ROW(19, typed())              \
    ROW(20, computed())           \
    ROW(21, computed())
