// Form 6252 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_6252(LINE, ROW) \
    ROW(13, typed())     \
    ROW(15, typed())     \
    ROW(16, computed())  \
    ROW(17, typed())     \
    ROW(18, typed())     \
    ROW(19, computed())  \
    ROW(20, typed())     \
    ROW(21, typed())     \
    ROW(22, computed())  \
    ROW(23, computed())  \
    ROW(24, typed())     \
    ROW(25, computed())  \
    ROW(26, computed())  \
    ROW(27, computed())  \
    ROW(29, ratio())     \
    ROW(30, typed())     \
    ROW(31, typed())     \
    ROW(32, typed())     \
    ROW(33, computed())  \
    ROW(35, typed())     \
    ROW(36, computed())  \
    ROW(37, typed())     \
    ROW(38, computed())  \
    ROW(55, typed())     \
    ROW(56, typed())     \
    ROW(57, computed())  \
    ROW(58, computed())  \
    ROW(59, computed())  \
    ROW(60, computed())  \
    ROW(61, typed())     \
    ROW(62, computed())
