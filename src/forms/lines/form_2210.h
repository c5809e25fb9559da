// Form 2210 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_2210(LINE, ROW) \
    ROW(6, text())               \
    ROW(7, text().formats("s"))  \
    ROW(17, computed())          \
    ROW(18, typed())             \
    ROW(19, computed())          \
    ROW(20, computed())          \
    ROW(21, computed())          \
    ROW(22, typed())             \
    ROW(23, computed())          \
    ROW(24, computed())          \
    ROW(25, computed())          \
    ROW(27, computed())          \
    ROW(29, computed())          \
    ROW(30, typed())             \
    ROW(31, computed())          \
    ROW(36, computed())          \
    ROW(37, computed())          \
    ROW(38, computed())          \
    ROW(39, computed())          \
    ROW(43, typed())             \
    ROW(44, typed())             \
    ROW(45, typed())             \
    ROW(46, typed())             \
    ROW(48, computed())          \
    ROW(49, computed())          \
    ROW(50, computed())          \
    ROW(51, computed())          \
    ROW(52, computed())          \
    ROW(53, computed())          \
    ROW(55, computed())          \
    ROW(56, computed())          \
    ROW(57, computed())          \
    ROW(59, computed())          \
    ROW(60, computed())          \
    ROW(61, computed())          \
    ROW(62, computed())          \
    ROW(64, computed())          \
    ROW(65, computed())          \
    ROW(66, computed())          \
    ROW(69, computed())          \
    ROW(70, computed())          \
    ROW(71, computed())          \
    ROW(72, computed())          \
    ROW(74, computed())          \
    ROW(75, computed())          \
    ROW(76, computed())          \
    ROW(77, computed())          \
    ROW(84, computed())          \
    ROW(85, computed())          \
    ROW(86, computed())          \
    ROW(87, computed())          \
    ROW(95, typed())             \
    ROW(96, typed())             \
    ROW(97, typed())             \
    ROW(101, computed())         \
    ROW(102, computed())         \
    ROW(103, computed())         \
    ROW(111, typed())            \
    ROW(112, typed())            \
    ROW(113, typed())            \
    ROW(117, computed())         \
    ROW(118, computed())         \
    ROW(119, computed())         \
    ROW(127, typed())            \
    ROW(128, typed())            \
    ROW(129, typed())            \
    ROW(130, typed())            \
    ROW(133, computed())         \
    ROW(134, computed())         \
    ROW(135, computed())         \
    ROW(136, computed())         \
    ROW(141, computed())         \
    ROW(142, computed())         \
    ROW(144, computed())         \
    ROW(146, computed())         \
    ROW(148, computed())         \
    ROW(151, computed())
