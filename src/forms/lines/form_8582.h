// Form 8582 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8582(LINE, ROW) \
    ROW(5, typed())               \
    ROW(6, typed())               \
    ROW(7, computed())            \
    ROW(9, typed())               \
    ROW(10, typed())              \
    ROW(11, computed())           \
    ROW(12, computed())           \
    ROW(15, typed())              \
    ROW(16, typed())              \
    ROW(17, computed())           \
    ROW(19, typed())              \
    ROW(20, typed())              \
    ROW(21, computed())           \
    ROW(22, computed())           \
    ROW(24, computed())           \
    ROW(27, computed())           \
    ROW(28, computed())           \
    ROW(31, typed())              \
    ROW(32, computed())           \
    ROW(34, computed())           \
    ROW(35, computed())           \
    ROW(38, computed())           \
    ROW(41, computed())           \
    ROW(42, computed())           \
    ROW(43, computed())           \
    ROW(44, computed())           \
    ROW(45, computed())           \
    ROW(46, computed())           \
    ROW(47, computed())           \
    ROW(48, computed())           \
    ROW(50, computed())           \
    ROW(51, box().formats("yb"))
