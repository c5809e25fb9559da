// Schedule C (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_C(LINE, ROW) \
    ROW(31, typed().formats("nbyt"))  \
    ROW(41, typed())                  \
    ROW(42, typed())                  \
    ROW(43, computed())               \
    ROW(44, computed())               \
    ROW(45, computed())               \
    ROW(46, detail_total())          \
    ROW(47, computed())               \
    ROW(49, typed())                  \
    ROW(50, typed())                  \
    ROW(51, typed())                  \
    ROW(52, typed())                  \
    ROW(53, typed())                  \
    ROW(54, typed())                  \
    ROW(55, typed())                  \
    ROW(56, typed())                  \
    ROW(57, typed())                  \
    ROW(58, typed())                  \
    ROW(59, typed())                  \
    ROW(60, typed())                  \
    ROW(61, typed())                  \
    ROW(64, typed())                  \
    ROW(66, typed())                  \
    ROW(67, typed())                  \
    ROW(68, typed())                  \
    ROW(69, computed())               \
    ROW(70, typed())                  \
    ROW(71, typed())                  \
    ROW(72, typed())                  \
    ROW(73, typed())                  \
    ROW(75, typed())                  \
    ROW(76, typed())                  \
    ROW(77, computed())               \
    ROW(78, typed())                  \
    ROW(80, typed())                  \
    ROW(81, detail_total())          \
    ROW(82, typed())                  \
    ROW(83, detail_total())          \
    ROW(84, typed())                  \
    ROW(85, detail_total())          \
    ROW(86, typed())                  \
    ROW(87, detail_total())          \
    ROW(88, typed())                  \
    ROW(89, detail_total())          \
    ROW(90, detail_total())          \
    ROW(91, computed())               \
    ROW(93, computed())               \
    ROW(98, typed())                  \
    ROW(99, typed())                  \
    ROW(100, computed())              \
    ROW(102, typed())                 \
    ROW(103, typed())                 \
    ROW(104, typed())                 \
    ROW(105, typed())                 \
    ROW(106, detail_total())         \
    ROW(107, computed())              \
    ROW(108, typed())                 \
    ROW(109, computed())              \
    ROW(110, text())                  \
    ROW(112, computed())              \
    ROW(113, computed())
