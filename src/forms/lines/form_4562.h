// Form 4562 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4562(LINE, ROW) \
    ROW(7, detail())           \
    ROW(8, detail())           \
    ROW(9, detail_total())    \
    ROW(10, detail_total())   \
    ROW(11, computed())        \
    ROW(12, computed())        \
    ROW(14, typed())           \
    ROW(15, computed())        \
    ROW(26, typed())           \
    ROW(31, typed())           \
    ROW(36, typed())           \
    ROW(41, typed())           \
    ROW(46, typed())           \
    ROW(51, typed())           \
    ROW(56, typed())           \
    ROW(61, typed())           \
    ROW(66, typed())           \
    ROW(71, typed())           \
    ROW(72, computed())        \
    ROW(73, typed())           \
    ROW(74, typed())           \
    ROW(75, typed())           \
    ROW(76, typed())           \
    ROW(79, computed())        \
    ROW(86, detail())          \
    ROW(87, detail())          \
    ROW(88, detail_total())   \
    ROW(89, detail())          \
    ROW(90, detail())          \
    ROW(91, detail_total())   \
    ROW(92, typed())           \
    ROW(94, computed())        \
    ROW(111, detail())         \
    ROW(112, detail())         \
    ROW(113, detail())         \
    ROW(114, detail_total())  \
    ROW(115, detail_total())  \
    ROW(116, detail())         \
    ROW(117, detail_total())  \
    ROW(118, detail_total())  \
    ROW(120, computed())       \
    ROW(122, computed())       \
    ROW(130, typed())          \
    ROW(131, typed())          \
    ROW(132, typed())          \
    ROW(133, typed())          \
    ROW(134, typed())          \
    ROW(135, typed())          \
    ROW(137, typed())          \
    ROW(138, typed())          \
    ROW(139, typed())          \
    ROW(140, typed())          \
    ROW(141, typed())          \
    ROW(142, typed())          \
    ROW(144, typed())          \
    ROW(145, typed())          \
    ROW(146, typed())          \
    ROW(147, typed())          \
    ROW(148, typed())          \
    ROW(149, typed())          \
    ROW(151, computed())       \
    ROW(152, computed())       \
    ROW(153, computed())       \
    ROW(154, computed())       \
    ROW(155, computed())       \
    ROW(156, computed())       \
    ROW(218, reference())      \
    ROW(219, reference())
