// Form 6251 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_6251(LINE, ROW) \
    ROW(1, computed())   \
    ROW(2, typed())      \
    ROW(3, computed())   \
    ROW(5, computed())   \
    ROW(6, computed())   \
    ROW(7, computed())   \
    ROW(8, computed())   \
    ROW(9, computed())   \
    ROW(10, typed())     \
    ROW(11, typed())     \
    ROW(12, typed())     \
    ROW(13, typed())     \
    ROW(14, typed())     \
    ROW(15, typed())     \
    ROW(16, typed())     \
    ROW(17, typed())     \
    ROW(18, typed())     \
    ROW(19, typed())     \
    ROW(20, typed())     \
    ROW(21, typed())     \
    ROW(22, typed())     \
    ROW(23, computed())  \
    ROW(25, typed())     \
    ROW(26, typed())     \
    ROW(27, typed())     \
    ROW(28, typed())     \
    ROW(29, typed())     \
    ROW(30, typed())     \
    ROW(31, typed())     \
    ROW(32, typed())     \
    ROW(33, typed())     \
    ROW(34, computed())  \
    ROW(35, computed())  \
    ROW(36, computed())  \
    ROW(37, computed())  \
    ROW(38, computed())  \
    ROW(39, computed())  \
    ROW(40, computed())  \
    ROW(41, computed())  \
    ROW(42, computed())  \
    ROW(43, computed())  \
    ROW(44, computed())  \
    ROW(45, computed())  \
    ROW(46, computed())  \
    ROW(47, computed())  \
    ROW(48, computed())  \
    ROW(50, typed())     \
    ROW(51, typed())
