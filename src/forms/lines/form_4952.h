// Form 4952 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4952(LINE, ROW) \
    ROW(1, box())        \
    ROW(5, typed())      \
    ROW(8, typed())      \
    ROW(9, computed())   \
    ROW(10, typed())     \
    ROW(12, computed())  \
    ROW(13, computed())  \
    ROW(14, computed())  \
    ROW(16, computed())  \
    ROW(17, computed())  \
    ROW(18, computed())  \
    ROW(19, computed())  \
    ROW(20, computed())  \
    ROW(21, computed())  \
    ROW(22, computed())
