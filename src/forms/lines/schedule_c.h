// Schedule C (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Part III's lines are named part3_...;
// the detail schedules keep description and amount on lines 200 to 205. Lines
// 110 to 113 are the worksheet's own: whose business the copy is, and on copy 1
// the net profit totals of the taxpayer's and the spouse's businesses.
#pragma once

#include "forms/lines/line_table.h"

// Feeds one list of line entries to two macros that the user supplies, so names, line numbers and
// kinds of input can be generated in separate passes without drifting apart. A LINE hands over an
// identifier, a label, a number and a kind; a ROW hands over a number and a kind, so nothing can
// refer to it by name. A LINE written as name = number, for example, turns line_4 into line_4 =
// 46. No commas stand between the entries, so the macro passed in must add the separators its
// context needs. Entries run in ascending number, from 31 to 205.
#define LEDGRA_LINES_SCHEDULE_C(LINE, ROW)                                             \
    ROW(31, typed().formats("nbyt"))                                                   \
    LINE(line_1a, "1a", 41, typed())                                                   \
    LINE(line_1b, "1b", 42, typed())                                                   \
    LINE(line_1c, "1c", 43, computed())                                                \
    LINE(line_2, "2", 44, computed())                                                  \
    LINE(line_3, "3", 45, computed())                                                  \
    LINE(line_4, "4", 46, detail_total(201))                                           \
    LINE(line_5, "5", 47, computed())                                                  \
    LINE(line_23, "23", 49, typed())                                                   \
    LINE(line_6, "6", 50, typed())                                                     \
    LINE(line_24, "24", 51, typed())                                                   \
    LINE(line_7, "7", 52, typed())                                                     \
    LINE(line_25, "25", 53, typed())                                                   \
    LINE(line_8, "8", 54, typed())                                                     \
    LINE(line_25_other_1, "25 other deduction (1)", 55, typed())                       \
    LINE(line_9, "9", 56, typed())                                                     \
    LINE(line_25_other_2, "25 other deduction (2)", 57, typed())                       \
    LINE(line_10, "10", 58, typed())                                                   \
    LINE(line_26a, "26a", 59, typed())                                                 \
    LINE(line_11, "11", 60, typed())                                                   \
    LINE(line_26b, "26b", 61, typed())                                                 \
    LINE(line_12, "12", 64, typed())                                                   \
    LINE(line_13, "13", 66, typed())                                                   \
    LINE(line_26c, "26c", 67, typed())                                                 \
    LINE(line_14, "14", 68, typed())                                                   \
    LINE(line_26d, "26d", 69, computed())                                              \
    LINE(line_15, "15", 70, typed())                                                   \
    LINE(line_27, "27", 71, typed())                                                   \
    LINE(line_16, "16", 72, typed())                                                   \
    LINE(line_28a, "28a", 73, typed())                                                 \
    LINE(line_28b, "28b", 75, typed())                                                 \
    LINE(line_17a, "17a", 76, typed())                                                 \
    LINE(line_28c, "28c", 77, computed())                                              \
    LINE(line_17b, "17b", 78, typed())                                                 \
    LINE(line_18, "18", 80, typed())                                                   \
    ROW(81, detail_total())                                                            \
    LINE(line_19, "19", 82, typed())                                                   \
    ROW(83, detail_total())                                                            \
    LINE(line_20, "20", 84, typed())                                                   \
    ROW(85, detail_total())                                                            \
    LINE(line_21, "21", 86, typed())                                                   \
    ROW(87, detail_total())                                                            \
    LINE(line_22, "22", 88, typed())                                                   \
    ROW(89, detail_total())                                                            \
    LINE(line_29, "29", 90, detail_total(203))                                         \
    LINE(line_30, "30", 91, computed())                                                \
    LINE(line_31, "31", 93, computed())                                                \
    LINE(line_31_adjustment_1, "31 adjustment (1)", 98, typed())                       \
    LINE(line_31_adjustment_2, "31 adjustment (2)", 99, typed())                       \
    LINE(line_31_carried, "31 carried to Form 1040", 100, computed())                  \
    LINE(part3_line_1, "III-1", 102, typed())                                          \
    LINE(part3_line_2, "III-2", 103, typed())                                          \
    LINE(part3_line_3, "III-3", 104, typed())                                          \
    LINE(part3_line_4, "III-4", 105, typed())                                          \
    LINE(part3_line_5, "III-5", 106, detail_total(205))                                \
    LINE(part3_line_6, "III-6", 107, computed())                                       \
    LINE(part3_line_7, "III-7", 108, typed())                                          \
    LINE(part3_line_8, "III-8", 109, computed())                                       \
    LINE(whose_business, "whose business", 110, text())                                \
    LINE(taxpayer_net_profit, "net profit total: taxpayer", 112, computed())           \
    LINE(spouse_net_profit, "net profit total: spouse", 113, computed())               \
                                                                                       \
    LINE(line_4_description, "4 description", 200, detail_column())                   \
    LINE(line_4_amount, "4 amount", 201, detail_column())                              \
    LINE(line_29_description, "29 description", 202, detail_column())                 \
    LINE(line_29_amount, "29 amount", 203, detail_column())                            \
    LINE(part3_line_5_description, "III-5 description", 204, detail_column())         \
    LINE(part3_line_5_amount, "III-5 amount", 205, detail_column())
