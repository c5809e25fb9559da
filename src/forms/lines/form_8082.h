// Form 8082 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_8082(LINE, ROW) \
    LINE(line_8c_row_1, "8(c) item 1", 35, typed())       \
    LINE(line_8d_row_1, "8(d) item 1", 36, typed())       \
    LINE(line_8e_row_1, "8(e) item 1", 37, computed())    \
    LINE(line_8c_row_2, "8(c) item 2", 41, typed())       \
    LINE(line_8d_row_2, "8(d) item 2", 42, typed())       \
    LINE(line_8e_row_2, "8(e) item 2", 43, computed())    \
    LINE(line_8c_row_3, "8(c) item 3", 47, typed())       \
    LINE(line_8d_row_3, "8(d) item 3", 48, typed())       \
    LINE(line_8e_row_3, "8(e) item 3", 49, computed())    \
    LINE(line_8c_row_4, "8(c) item 4", 53, typed())       \
    LINE(line_8d_row_4, "8(d) item 4", 54, typed())       \
    LINE(line_8e_row_4, "8(e) item 4", 55, computed())    \
    LINE(line_8c_row_5, "8(c) item 5", 59, typed())       \
    LINE(line_8d_row_5, "8(d) item 5", 60, typed())       \
    LINE(line_8e_row_5, "8(e) item 5", 61, computed())    \
    LINE(line_8c_row_6, "8(c) item 6", 65, typed())       \
    LINE(line_8d_row_6, "8(d) item 6", 66, typed())       \
    LINE(line_8e_row_6, "8(e) item 6", 67, computed())    \
    LINE(line_8c_row_7, "8(c) item 7", 71, typed())       \
    LINE(line_8d_row_7, "8(d) item 7", 72, typed())       \
    LINE(line_8e_row_7, "8(e) item 7", 73, computed())    \
    LINE(line_8c_row_8, "8(c) item 8", 77, typed())       \
    LINE(line_8d_row_8, "8(d) item 8", 78, typed())       \
    LINE(line_8e_row_8, "8(e) item 8", 79, computed())    \
    LINE(line_8c_row_9, "8(c) item 9", 83, typed())       \
    LINE(line_8d_row_9, "8(d) item 9", 84, typed())       \
    LINE(line_8e_row_9, "8(e) item 9", 85, computed())    \
    LINE(line_8c_row_10, "8(c) item 10", 89, typed())     \
    LINE(line_8d_row_10, "8(d) item 10", 90, typed())     \
    LINE(line_8e_row_10, "8(e) item 10", 91, computed())  \
    LINE(line_8c_row_11, "8(c) item 11", 95, typed())     \
    LINE(line_8d_row_11, "8(d) item 11", 96, typed())     \
    LINE(line_8e_row_11, "8(e) item 11", 97, computed())  \
    LINE(line_8c_row_12, "8(c) item 12", 101, typed())    \
    LINE(line_8d_row_12, "8(d) item 12", 102, typed())    \
    LINE(line_8e_row_12, "8(e) item 12", 103, computed())
