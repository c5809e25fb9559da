// Schedule F (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_F(LINE, ROW) \
    ROW(6, box())                    \
    ROW(24, typed())                 \
    ROW(25, typed())                 \
    ROW(26, typed().formats("np"))   \
    ROW(27, typed())                 \
    ROW(28, typed())                 \
    ROW(29, typed())                 \
    ROW(30, typed().formats("np"))   \
    ROW(31, typed())                 \
    ROW(32, typed())                 \
    ROW(33, typed())                 \
    ROW(34, typed())                 \
    ROW(35, typed())                 \
    ROW(36, typed())                 \
    ROW(37, typed())                 \
    ROW(38, detail_total())         \
    ROW(40, computed())              \
    ROW(42, typed())                 \
    ROW(43, typed())                 \
    ROW(44, typed())                 \
    ROW(45, typed())                 \
    ROW(47, typed())                 \
    ROW(48, computed())              \
    ROW(49, typed())                 \
    ROW(50, typed())                 \
    ROW(51, typed())                 \
    ROW(52, typed())                 \
    ROW(53, typed())                 \
    ROW(54, typed())                 \
    ROW(55, typed())                 \
    ROW(56, typed())                 \
    ROW(57, typed())                 \
    ROW(58, typed())                 \
    ROW(59, typed())                 \
    ROW(60, typed())                 \
    ROW(61, typed())                 \
    ROW(62, typed())                 \
    ROW(63, typed())                 \
    ROW(64, typed())                 \
    ROW(65, typed())                 \
    ROW(66, typed())                 \
    ROW(67, typed())                 \
    ROW(68, detail_total())         \
    ROW(69, detail_total())         \
    ROW(70, typed())                 \
    ROW(71, detail_total())         \
    ROW(72, detail_total())         \
    ROW(73, detail_total())         \
    ROW(74, detail_total())         \
    ROW(75, computed())              \
    ROW(77, computed())              \
    ROW(87, typed())                 \
    ROW(89, typed())                 \
    ROW(90, typed())                 \
    ROW(91, typed().formats("np"))   \
    ROW(92, typed())                 \
    ROW(93, typed())                 \
    ROW(94, typed())                 \
    ROW(95, typed())                 \
    ROW(96, typed())                 \
    ROW(97, typed())                 \
    ROW(98, detail_total())         \
    ROW(99, typed().formats("np"))   \
    ROW(101, typed())                \
    ROW(103, typed())                \
    ROW(104, typed().formats("np"))  \
    ROW(106, typed())                \
    ROW(108, typed().formats("np"))  \
    ROW(110, typed().formats("np"))
