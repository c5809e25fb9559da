// Form 2106 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_2106(LINE, ROW) \
    ROW(10, computed())    \
    ROW(12, typed())       \
    ROW(14, typed())       \
    ROW(16, typed())       \
    ROW(17, typed())       \
    ROW(18, computed())    \
    ROW(19, computed())    \
    ROW(23, typed())       \
    ROW(24, typed())       \
    ROW(26, computed())    \
    ROW(27, computed())    \
    ROW(29, computed())    \
    ROW(32, computed())    \
    ROW(33, computed())    \
    ROW(36, typed())       \
    ROW(37, typed())       \
    ROW(38, computed())    \
    ROW(39, computed())    \
    ROW(41, computed())    \
    ROW(43, computed())    \
    ROW(44, computed())    \
    ROW(45, computed())    \
    ROW(46, computed())    \
    ROW(47, computed())    \
    ROW(49, computed())    \
    ROW(56, typed())       \
    ROW(57, typed())       \
    ROW(59, typed())       \
    ROW(60, typed())       \
    ROW(62, computed())    \
    ROW(63, computed())    \
    ROW(69, typed())       \
    ROW(70, typed())       \
    ROW(72, computed())    \
    ROW(73, computed())    \
    ROW(74, computed())    \
    ROW(75, computed())    \
    ROW(90, computed())    \
    ROW(92, computed())    \
    ROW(94, computed())    \
    ROW(95, computed())    \
    ROW(96, computed())    \
    ROW(98, typed())       \
    ROW(99, typed())       \
    ROW(100, typed())      \
    ROW(101, typed())      \
    ROW(103, typed())      \
    ROW(104, typed())      \
    ROW(105, computed())   \
    ROW(106, computed())   \
    ROW(108, computed())   \
    ROW(109, computed())   \
    ROW(111, computed())   \
    ROW(112, computed())   \
    ROW(114, computed())   \
    ROW(115, computed())   \
    ROW(124, typed())      \
    ROW(125, typed())      \
    ROW(126, computed())   \
    ROW(131, typed())      \
    ROW(132, typed())      \
    ROW(133, computed())   \
    ROW(135, typed())      \
    ROW(136, typed())      \
    ROW(137, reference())
