// Schedule D (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Each transaction schedule keeps its
// seven columns (description, dates acquired and sold, sales price, cost, loss,
// gain) on lines of their own: 200-206 (2a), 210-216 (2c), 220-226 (9a) and
// 230-236 (9c); the four amount totals go onto the form's rows of that schedule.
#pragma once

#include "forms/lines/line_table.h"

// Drives the caller's LINE and ROW macros through the form's rows first and then through the item
// columns of its four transaction schedules. The two halves are tied together by number: each
// amount row names the column it totals, and that column appears again near the end as an entry of
// its own. Computed lines sit among the typed, carried and totalled ones they share the form with,
// in order of line number and not of calculation. A caller that needs only the names can pass a
// ROW that expands to nothing, but both parameters have to be given.
#define LEDGRA_LINES_SCHEDULE_D(LINE, ROW) \
    ROW(10, detail("T"))                                                        \
    ROW(11, detail())                                                           \
    ROW(12, detail())                                                           \
    LINE(line_2a_sales, "2a (d) sales price", 13, detail_total(203))            \
    LINE(line_2a_cost, "2a (e) cost", 14, detail_total(204))                    \
    LINE(line_2a_loss, "2a (f) loss", 15, detail_total(205))                    \
    LINE(line_2a_gain, "2a (g) gain", 16, detail_total(206))                    \
    LINE(line_2b, "2b", 17, computed())                                         \
    ROW(19, detail("T"))                                                        \
    ROW(20, detail())                                                           \
    ROW(21, detail())                                                           \
    LINE(line_2c_sales, "2c (d) sales price", 22, detail_total(213))            \
    LINE(line_2c_cost, "2c (e) cost", 23, detail_total(214))                    \
    LINE(line_2c_loss, "2c (f) loss", 24, detail_total(215))                    \
    LINE(line_2c_gain, "2c (g) gain", 25, detail_total(216))                    \
    LINE(line_3, "3", 26, typed())                                              \
    LINE(line_4, "4", 27, typed())                                              \
    LINE(line_5_loss, "5 (f)", 28, typed())                                     \
    LINE(line_5_gain, "5 (g)", 29, typed())                                     \
    LINE(line_6, "6", 30, typed())                                              \
    LINE(line_7_losses, "7 (f)", 31, computed())                                \
    LINE(line_7_gains, "7 (g)", 32, computed())                                 \
    LINE(line_8, "8", 33, computed())                                           \
    ROW(36, detail("T"))                                                        \
    ROW(37, detail())                                                           \
    ROW(38, detail())                                                           \
    LINE(line_9a_sales, "9a (d) sales price", 39, detail_total(223))            \
    LINE(line_9a_cost, "9a (e) cost", 40, detail_total(224))                    \
    LINE(line_9a_loss, "9a (f) loss", 41, detail_total(225))                    \
    LINE(line_9a_gain, "9a (g) gain", 42, detail_total(226))                    \
    LINE(line_9b, "9b", 43, computed())                                         \
    ROW(45, detail("T"))                                                        \
    ROW(46, detail())                                                           \
    ROW(47, detail())                                                           \
    LINE(line_9c_sales, "9c (d) sales price", 48, detail_total(233))            \
    LINE(line_9c_cost, "9c (e) cost", 49, detail_total(234))                    \
    LINE(line_9c_loss, "9c (f) loss", 50, detail_total(235))                    \
    LINE(line_9c_gain, "9c (g) gain", 51, detail_total(236))                    \
    LINE(line_10, "10", 52, typed())                                            \
    LINE(line_11, "11", 53, typed())                                            \
    LINE(line_12_loss, "12 (f)", 54, typed())                                   \
    LINE(line_12_gain, "12 (g)", 55, typed())                                   \
    LINE(line_13, "13", 56, carried(Form::schedule_b))                          \
    LINE(line_14, "14", 57, carried(Form::form_4797))                           \
    LINE(line_15, "15", 58, typed())                                            \
    LINE(line_16_losses, "16 (f)", 59, computed())                              \
    LINE(line_16_gains, "16 (g)", 60, computed())                               \
    LINE(line_17, "17", 61, computed())                                         \
    LINE(line_18, "18", 64, computed())                                         \
    LINE(line_19, "19", 66, computed())                                         \
    LINE(line_20, "20", 73, computed())                                         \
    LINE(line_21, "21", 74, computed())                                         \
    LINE(line_22, "22", 75, computed())                                         \
    LINE(line_23, "23", 77, computed())                                         \
    LINE(line_24, "24", 78, computed())                                         \
    LINE(line_25, "25", 79, computed())                                         \
    LINE(line_26, "26", 80, computed())                                         \
    LINE(line_27, "27", 81, computed())                                         \
    LINE(line_28, "28", 82, computed())                                         \
    LINE(line_29, "29", 85, computed())                                         \
    LINE(line_30, "30", 86, computed())                                         \
    LINE(line_31, "31", 87, computed())                                         \
    LINE(line_32, "32", 88, computed())                                         \
    LINE(line_33, "33", 89, computed())                                         \
    LINE(line_34, "34", 90, computed())                                         \
    LINE(line_35, "35", 91, computed())                                         \
    LINE(line_36, "36", 92, computed())                                         \
    LINE(line_37, "37", 93, computed())                                         \
    LINE(line_38, "38", 94, computed())                                         \
    LINE(line_42, "42", 104, typed())                                           \
    LINE(line_43, "43", 105, typed())                                           \
    LINE(line_44, "44", 106, typed())                                           \
    LINE(line_45, "45", 107, typed())                                           \
    LINE(line_46, "46", 108, typed())                                           \
    LINE(line_47, "47", 111, typed())                                           \
    LINE(line_48, "48", 112, computed())                                        \
                                                                                \
    LINE(line_2a_item_description, "2a (a) description", 200, detail_column())  \
    LINE(line_2a_item_acquired, "2a (b) date acquired", 201, detail_column())   \
    LINE(line_2a_item_sold, "2a (c) date sold", 202, detail_column())           \
    LINE(line_2a_item_sales, "2a (d) sales price", 203, detail_column())        \
    LINE(line_2a_item_cost, "2a (e) cost", 204, detail_column())                \
    LINE(line_2a_item_loss, "2a (f) loss", 205, detail_column())                \
    LINE(line_2a_item_gain, "2a (g) gain", 206, detail_column())                \
    LINE(line_2c_item_description, "2c (a) description", 210, detail_column())  \
    LINE(line_2c_item_acquired, "2c (b) date acquired", 211, detail_column())   \
    LINE(line_2c_item_sold, "2c (c) date sold", 212, detail_column())           \
    LINE(line_2c_item_sales, "2c (d) sales price", 213, detail_column())        \
    LINE(line_2c_item_cost, "2c (e) cost", 214, detail_column())                \
    LINE(line_2c_item_loss, "2c (f) loss", 215, detail_column())                \
    LINE(line_2c_item_gain, "2c (g) gain", 216, detail_column())                \
    LINE(line_9a_item_description, "9a (a) description", 220, detail_column())  \
    LINE(line_9a_item_acquired, "9a (b) date acquired", 221, detail_column())   \
    LINE(line_9a_item_sold, "9a (c) date sold", 222, detail_column())           \
    LINE(line_9a_item_sales, "9a (d) sales price", 223, detail_column())        \
    LINE(line_9a_item_cost, "9a (e) cost", 224, detail_column())                \
    LINE(line_9a_item_loss, "9a (f) loss", 225, detail_column())                \
    LINE(line_9a_item_gain, "9a (g) gain", 226, detail_column())                \
    LINE(line_9c_item_description, "9c (a) description", 230, detail_column())  \
    LINE(line_9c_item_acquired, "9c (b) date acquired", 231, detail_column())   \
    LINE(line_9c_item_sold, "9c (c) date sold", 232, detail_column())           \
    LINE(line_9c_item_sales, "9c (d) sales price", 233, detail_column())        \
    LINE(line_9c_item_cost, "9c (e) cost", 234, detail_column())                \
    LINE(line_9c_item_loss, "9c (f) loss", 235, detail_column())                \
    LINE(line_9c_item_gain, "9c (g) gain", 236, detail_column())
