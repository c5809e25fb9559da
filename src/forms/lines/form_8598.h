// Form 8598 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8598(LINE, ROW) \
    ROW(5, typed())                \
    ROW(7, typed())                \
    ROW(9, typed())                \
    ROW(10, computed())            \
    ROW(17, typed())               \
    ROW(19, ratio())               \
    ROW(22, computed())            \
    ROW(25, computed())            \
    ROW(29, box().formats("ybt"))  \
    ROW(30, text())                \
    ROW(31, text())                \
    ROW(32, text())                \
    ROW(33, typed())               \
    ROW(34, typed())               \
    ROW(35, typed())               \
    ROW(37, computed())            \
    ROW(38, computed())            \
    ROW(39, computed())            \
    ROW(42, typed())               \
    ROW(43, typed())               \
    ROW(44, typed())               \
    ROW(47, computed())            \
    ROW(48, computed())            \
    ROW(49, computed())            \
    ROW(50, computed())            \
    ROW(51, computed())            \
    ROW(52, computed())            \
    ROW(53, computed())            \
    ROW(54, computed())            \
    ROW(57, typed())               \
    ROW(58, typed())               \
    ROW(59, typed())               \
    ROW(63, computed())            \
    ROW(66, computed())            \
    ROW(67, computed())            \
    ROW(70, computed())            \
    ROW(71, computed())            \
    ROW(73, computed())            \
    ROW(74, computed())            \
    ROW(75, computed())            \
    ROW(78, typed())               \
    ROW(79, typed())               \
    ROW(80, typed())               \
    ROW(87, ratio())               \
    ROW(88, ratio())               \
    ROW(89, ratio())               \
    ROW(91, computed())            \
    ROW(92, computed())            \
    ROW(93, computed())            \
    ROW(95, computed())            \
    ROW(96, computed())            \
    ROW(97, computed())            \
    ROW(99, computed())            \
    ROW(102, computed())
