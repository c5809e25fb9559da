// Form 6198 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_6198(LINE, ROW) \
    ROW(4, typed())               \
    ROW(7, typed())               \
    ROW(8, typed())               \
    ROW(9, typed())               \
    ROW(11, typed())              \
    ROW(13, typed())              \
    ROW(15, computed())           \
    ROW(18, typed())              \
    ROW(19, typed())              \
    ROW(20, computed())           \
    ROW(21, typed())              \
    ROW(22, computed())           \
    ROW(25, computed())           \
    ROW(27, typed())              \
    ROW(28, typed())              \
    ROW(29, computed())           \
    ROW(30, typed())              \
    ROW(32, box().formats("yb"))  \
    ROW(33, typed())              \
    ROW(38, typed())              \
    ROW(41, computed())           \
    ROW(44, typed())              \
    ROW(47, computed())           \
    ROW(49, computed())           \
    ROW(51, computed())           \
    ROW(54, computed())
