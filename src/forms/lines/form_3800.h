// Form 3800 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_3800(LINE, ROW) \
    ROW(2, typed())      \
    ROW(3, typed())      \
    ROW(4, typed())      \
    ROW(5, typed())      \
    ROW(6, typed())      \
    ROW(7, computed())   \
    ROW(9, typed())      \
    ROW(10, typed())     \
    ROW(11, computed())  \
    ROW(16, computed())  \
    ROW(21, computed())  \
    ROW(22, computed())  \
    ROW(26, computed())  \
    ROW(27, computed())  \
    ROW(28, computed())  \
    ROW(29, computed())  \
    ROW(30, computed())  \
    ROW(33, computed())
