// Form 8606 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8606(LINE, ROW) \
    ROW(8, typed())      \
    ROW(10, typed())     \
    ROW(12, typed())     \
    ROW(13, computed())  \
    ROW(15, typed())     \
    ROW(17, typed())     \
    ROW(18, computed())  \
    ROW(19, typed())     \
    ROW(21, computed())  \
    ROW(23, typed())     \
    ROW(25, typed())     \
    ROW(26, computed())  \
    ROW(27, ratio())     \
    ROW(29, computed())  \
    ROW(30, computed())
