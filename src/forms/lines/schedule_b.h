// Schedule B (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. The interest schedules keep payer and
// amount on lines 100 to 103; the dividend schedule its payer, ordinary, capital
// gain and non-taxable dividends on lines 104 to 107 and each item's total on 108.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_SCHEDULE_B(LINE, ROW)                                 \
    ROW(3, detail("T"))                                                    \
    LINE(line_1, "1", 4, detail_total(101))                                \
    ROW(6, detail("T"))                                                    \
    LINE(line_2, "2", 7, detail_total(103))                                \
    LINE(line_3, "3", 8, computed())                                       \
    ROW(12, detail("T"))                                                   \
    LINE(line_4, "4", 13, detail_total(108))                               \
    LINE(line_5, "5", 14, computed())                                      \
    LINE(line_6, "6", 15, computed())                                      \
    LINE(line_7, "7", 16, computed())                                      \
    LINE(line_8, "8", 17, computed())                                      \
    LINE(line_9, "9", 18, computed())                                      \
                                                                           \
    LINE(line_1_payer, "1 payer", 100, detail_column())                    \
    LINE(line_1_amount, "1 amount", 101, detail_column())                  \
    LINE(line_2_payer, "2 payer", 102, detail_column())                    \
    LINE(line_2_amount, "2 amount", 103, detail_column())                  \
    LINE(line_4_payer, "4 payer", 104, detail_column())                    \
    LINE(line_4_ordinary, "4 ordinary dividends", 105, detail_column())    \
    LINE(line_4_capital_gain, "4 capital gain", 106, detail_column())      \
    LINE(line_4_non_taxable, "4 non-taxable", 107, detail_column())        \
    LINE(line_4_total, "4 total dividends", 108, detail_column())
