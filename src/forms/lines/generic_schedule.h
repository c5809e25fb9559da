// The generic schedule (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_GENERIC_SCHEDULE(LINE, ROW) \
    LINE(title_1_text, "text schedule title 1", 5, text())                               \
    LINE(title_2_text, "text schedule title 2", 7, text())                               \
    LINE(headings_text, "text schedule headings", 9, text())                             \
    LINE(text_items, "text items", 11, detail("T"))                                      \
    LINE(title_1_one_column, "one-column title 1", 14, text())                           \
    LINE(title_2_one_column, "one-column title 2", 16, text())                           \
    LINE(headings_one_column, "one-column headings", 18, text())                         \
    LINE(one_column_items, "one-column items", 20, detail("T"))                          \
    LINE(one_column_total, "one-column total", 21, detail_total(111))                    \
    LINE(title_1_two_column, "two-column title 1", 24, text())                           \
    LINE(title_2_two_column, "two-column title 2", 26, text())                           \
    LINE(headings_two_column, "two-column headings", 28, text())                         \
    LINE(two_column_items, "two-column items", 30, detail("T"))                          \
    LINE(first_column_total, "two-column first total", 31, detail_total(121))            \
    LINE(second_column_total, "two-column second total", 32, detail_total(122))          \
    LINE(post_one_column_total, "one-column total posted to", 35, reference())           \
    LINE(post_first_column_total, "first two-column total posted to", 36, reference())   \
    LINE(post_second_column_total, "second two-column total posted to", 37, reference()) \
    LINE(text_item, "text item", 100, detail_column())                                   \
    LINE(one_column_description, "one-column description", 110, detail_column())         \
    LINE(one_column_amount, "one-column amount", 111, detail_column())                   \
    LINE(two_column_description, "two-column description", 120, detail_column())         \
    LINE(first_column_amount, "two-column first amount", 121, detail_column())           \
    LINE(second_column_amount, "two-column second amount", 122, detail_column())
