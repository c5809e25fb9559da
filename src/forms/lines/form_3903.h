// Form 3903 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_3903(LINE, ROW) \
    ROW(1, typed())      \
    ROW(2, typed())      \
    ROW(3, computed())   \
    ROW(6, typed())      \
    ROW(8, typed())      \
    ROW(9, typed())      \
    ROW(11, typed())     \
    ROW(12, computed())  \
    ROW(13, computed())  \
    ROW(14, computed())  \
    ROW(16, typed())     \
    ROW(17, typed())     \
    ROW(19, typed())     \
    ROW(20, computed())  \
    ROW(21, computed())  \
    ROW(22, computed())  \
    ROW(24, typed())     \
    ROW(25, typed())     \
    ROW(27, typed())     \
    ROW(28, computed())  \
    ROW(29, computed())  \
    ROW(30, computed())  \
    ROW(35, typed())     \
    ROW(39, typed())     \
    ROW(41, computed())  \
    ROW(44, computed())  \
    ROW(46, computed())  \
    ROW(49, computed())  \
    ROW(53, computed())
