// Schedule D (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_D(LINE, ROW) \
    ROW(10, detail("T"))      \
    ROW(11, detail())         \
    ROW(12, detail())         \
    ROW(13, detail_total())  \
    ROW(14, detail_total())  \
    ROW(15, detail_total())  \
    ROW(16, detail_total())  \
    ROW(17, computed())       \
    ROW(19, detail("T"))      \
    ROW(20, detail())         \
    ROW(21, detail())         \
    ROW(22, detail_total())  \
    ROW(23, detail_total())  \
    ROW(24, detail_total())  \
    ROW(25, detail_total())  \
    ROW(26, typed())          \
    ROW(27, typed())          \
    ROW(28, typed())          \
    ROW(29, typed())          \
    ROW(30, typed())          \
    ROW(31, computed())       \
    ROW(32, computed())       \
    ROW(33, computed())       \
    ROW(36, detail("T"))      \
    ROW(37, detail())         \
    ROW(38, detail())         \
    ROW(39, detail_total())  \
    ROW(40, detail_total())  \
    ROW(41, detail_total())  \
    ROW(42, detail_total())  \
    ROW(43, computed())       \
    ROW(45, detail("T"))      \
    ROW(46, detail())         \
    ROW(47, detail())         \
    ROW(48, detail_total())  \
    ROW(49, detail_total())  \
    ROW(50, detail_total())  \
    ROW(51, detail_total())  \
    ROW(52, typed())          \
    ROW(53, typed())          \
    ROW(54, typed())          \
    ROW(55, typed())          \
    ROW(56, typed())          \
    ROW(57, typed())          \
    ROW(58, typed())          \
    ROW(59, computed())       \
    ROW(60, computed())       \
    ROW(61, computed())       \
    ROW(64, computed())       \
    ROW(66, computed())       \
    ROW(73, computed())       \
    ROW(74, computed())       \
    ROW(75, computed())       \
    ROW(77, computed())       \
    ROW(78, computed())       \
    ROW(79, computed())       \
    ROW(80, computed())       \
    ROW(81, computed())       \
    ROW(82, computed())       \
    ROW(85, computed())       \
    ROW(86, computed())       \
    ROW(87, computed())       \
    ROW(88, computed())       \
    ROW(89, computed())       \
    ROW(90, computed())       \
    ROW(91, computed())       \
    ROW(92, computed())       \
    ROW(93, computed())       \
    ROW(94, computed())       \
    ROW(104, typed())         \
    ROW(105, typed())         \
    ROW(106, typed())         \
    ROW(107, typed())         \
    ROW(108, typed())         \
    ROW(111, typed())         \
    ROW(112, computed())
