// Form 2441 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_2441(LINE, ROW) \
    ROW(3, typed())      \
    ROW(6, typed())      \
    ROW(7, typed())      \
    ROW(9, typed())      \
    ROW(11, typed())     \
    ROW(13, computed())  \
    ROW(16, computed())  \
    ROW(17, computed())  \
    ROW(20, typed())     \
    ROW(22, computed())  \
    ROW(23, typed())     \
    ROW(24, typed())     \
    ROW(25, box())
