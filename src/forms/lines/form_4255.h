// Form 4255 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4255(LINE, ROW) \
    ROW(16, typed())     \
    ROW(17, typed())     \
    ROW(18, typed())     \
    ROW(19, typed())     \
    ROW(20, typed())     \
    ROW(28, typed())     \
    ROW(29, typed())     \
    ROW(30, typed())     \
    ROW(31, typed())     \
    ROW(32, typed())     \
    ROW(40, typed())     \
    ROW(41, typed())     \
    ROW(42, typed())     \
    ROW(43, typed())     \
    ROW(44, typed())     \
    ROW(46, computed())  \
    ROW(47, computed())  \
    ROW(48, computed())  \
    ROW(49, computed())  \
    ROW(50, computed())  \
    ROW(52, computed())  \
    ROW(53, computed())  \
    ROW(54, computed())  \
    ROW(55, computed())  \
    ROW(56, computed())  \
    ROW(69, typed())     \
    ROW(70, typed())     \
    ROW(71, typed())     \
    ROW(72, typed())     \
    ROW(73, typed())     \
    ROW(75, computed())  \
    ROW(76, computed())  \
    ROW(77, computed())  \
    ROW(78, computed())  \
    ROW(79, computed())  \
    ROW(80, computed())  \
    ROW(82, typed())     \
    ROW(83, computed())  \
    ROW(86, typed())     \
    ROW(88, computed())
