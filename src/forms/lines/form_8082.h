// Form 8082 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8082(LINE, ROW) \
    ROW(35, typed())      \
    ROW(36, typed())      \
    ROW(37, computed())   \
    ROW(41, typed())      \
    ROW(42, typed())      \
    ROW(43, computed())   \
    ROW(47, typed())      \
    ROW(48, typed())      \
    ROW(49, computed())   \
    ROW(53, typed())      \
    ROW(54, typed())      \
    ROW(55, computed())   \
    ROW(59, typed())      \
    ROW(60, typed())      \
    ROW(61, computed())   \
    ROW(65, typed())      \
    ROW(66, typed())      \
    ROW(67, computed())   \
    ROW(71, typed())      \
    ROW(72, typed())      \
    ROW(73, computed())   \
    ROW(77, typed())      \
    ROW(78, typed())      \
    ROW(79, computed())   \
    ROW(83, typed())      \
    ROW(84, typed())      \
    ROW(85, computed())   \
    ROW(89, typed())      \
    ROW(90, typed())      \
    ROW(91, computed())   \
    ROW(95, typed())      \
    ROW(96, typed())      \
    ROW(97, computed())   \
    ROW(101, typed())     \
    ROW(102, typed())     \
    ROW(103, computed())
