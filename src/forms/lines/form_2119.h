// Form 2119 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_2119(LINE, ROW) \
    ROW(19, box())        \
    ROW(29, typed())      \
    ROW(30, typed())      \
    ROW(31, computed())   \
    ROW(32, typed())      \
    ROW(35, computed())   \
    ROW(36, box())        \
    ROW(44, computed())   \
    ROW(46, computed())   \
    ROW(49, typed())      \
    ROW(50, computed())   \
    ROW(51, typed())      \
    ROW(54, computed())   \
    ROW(56, computed())   \
    ROW(58, computed())   \
    ROW(60, reference())
