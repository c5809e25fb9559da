// Schedule A (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_A(LINE, ROW) \
    ROW(3, typed())           \
    ROW(4, typed())           \
    ROW(6, detail("TN"))      \
    ROW(7, detail("TN"))      \
    ROW(8, detail_total())   \
    ROW(9, computed())        \
    ROW(10, computed())       \
    ROW(11, computed())       \
    ROW(12, typed())          \
    ROW(13, typed())          \
    ROW(15, detail("TN"))     \
    ROW(16, detail_total())  \
    ROW(17, computed())       \
    ROW(23, typed())          \
    ROW(27, typed())          \
    ROW(28, typed())          \
    ROW(29, detail_total())  \
    ROW(30, detail_total())  \
    ROW(31, computed())       \
    ROW(32, computed())       \
    ROW(34, detail_total())  \
    ROW(37, detail("TN"))     \
    ROW(38, detail_total())  \
    ROW(39, detail_total())  \
    ROW(40, detail_total())  \
    ROW(41, computed())       \
    ROW(43, typed())          \
    ROW(45, typed())          \
    ROW(46, typed())          \
    ROW(48, detail("TN"))     \
    ROW(49, detail_total())  \
    ROW(50, computed())       \
    ROW(52, computed())       \
    ROW(53, computed())       \
    ROW(55, detail("TN"))     \
    ROW(56, detail("TN"))     \
    ROW(57, detail_total())  \
    ROW(59, computed())
