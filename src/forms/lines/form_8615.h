// Form 8615 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8615(LINE, ROW) \
    ROW(4, box().formats("yb"))     \
    ROW(5, box().formats("yb"))     \
    ROW(6, box().formats("yb"))     \
    ROW(7, box().formats("yb"))     \
    ROW(13, typed())                \
    ROW(15, typed())                \
    ROW(17, computed())             \
    ROW(18, computed())             \
    ROW(19, computed())             \
    ROW(22, typed())                \
    ROW(24, typed())                \
    ROW(25, computed())             \
    ROW(27, box().formats("yb"))    \
    ROW(28, box().formats("yb"))    \
    ROW(29, box().formats("yb"))    \
    ROW(30, typed().formats("np"))  \
    ROW(35, typed())                \
    ROW(37, computed())             \
    ROW(38, computed())             \
    ROW(39, ratio())                \
    ROW(40, computed())             \
    ROW(43, computed())             \
    ROW(45, box().formats("yb"))    \
    ROW(46, box().formats("yb"))    \
    ROW(47, box().formats("yb"))    \
    ROW(48, computed())             \
    ROW(49, computed())             \
    ROW(50, box().formats("yb"))    \
    ROW(52, box().formats("yb"))    \
    ROW(53, box().formats("yb"))    \
    ROW(54, computed())             \
    ROW(56, computed())
