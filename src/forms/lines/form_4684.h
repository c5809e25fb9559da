// Form 4684 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address, named by their paper labels.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4684(LINE, ROW) \
    LINE(line_2_a, "2 A", 11, typed())                   \
    LINE(line_2_b, "2 B", 12, typed())                   \
    LINE(line_2_c, "2 C", 13, typed())                   \
    LINE(line_2_d, "2 D", 14, typed())                   \
    LINE(line_3_a, "3 A", 15, typed())                   \
    LINE(line_3_b, "3 B", 16, typed())                   \
    LINE(line_3_c, "3 C", 17, typed())                   \
    LINE(line_3_d, "3 D", 18, typed())                   \
    LINE(line_4_a, "4 A", 22, computed())                \
    LINE(line_4_b, "4 B", 23, computed())                \
    LINE(line_4_c, "4 C", 24, computed())                \
    LINE(line_4_d, "4 D", 25, computed())                \
    LINE(line_5_a, "5 A", 27, typed())                   \
    LINE(line_5_b, "5 B", 28, typed())                   \
    LINE(line_5_c, "5 C", 29, typed())                   \
    LINE(line_5_d, "5 D", 30, typed())                   \
    LINE(line_6_a, "6 A", 32, typed())                   \
    LINE(line_6_b, "6 B", 33, typed())                   \
    LINE(line_6_c, "6 C", 34, typed())                   \
    LINE(line_6_d, "6 D", 35, typed())                   \
    LINE(line_7_a, "7 A", 37, computed())                \
    LINE(line_7_b, "7 B", 38, computed())                \
    LINE(line_7_c, "7 C", 39, computed())                \
    LINE(line_7_d, "7 D", 40, computed())                \
    LINE(line_8_a, "8 A", 42, computed())                \
    LINE(line_8_b, "8 B", 43, computed())                \
    LINE(line_8_c, "8 C", 44, computed())                \
    LINE(line_8_d, "8 D", 45, computed())                \
    LINE(line_9_a, "9 A", 47, computed())                \
    LINE(line_9_b, "9 B", 48, computed())                \
    LINE(line_9_c, "9 C", 49, computed())                \
    LINE(line_9_d, "9 D", 50, computed())                \
    LINE(line_10, "10", 52, computed())                  \
    LINE(line_11, "11", 54, computed())                  \
    LINE(line_12, "12", 56, computed())                  \
    LINE(line_13, "13", 57, computed())                  \
    LINE(line_14, "14", 58, computed())                  \
    LINE(line_15, "15", 61, computed())                  \
    LINE(line_16, "16", 62, computed())                  \
    LINE(line_17, "17", 63, computed())                  \
    LINE(line_18, "18", 66, computed())                  \
    LINE(line_20_a, "20 A", 79, typed())                 \
    LINE(line_20_b, "20 B", 80, typed())                 \
    LINE(line_20_c, "20 C", 81, typed())                 \
    LINE(line_20_d, "20 D", 82, typed())                 \
    LINE(line_21_a, "21 A", 83, typed())                 \
    LINE(line_21_b, "21 B", 84, typed())                 \
    LINE(line_21_c, "21 C", 85, typed())                 \
    LINE(line_21_d, "21 D", 86, typed())                 \
    LINE(line_22_a, "22 A", 91, computed())              \
    LINE(line_22_b, "22 B", 92, computed())              \
    LINE(line_22_c, "22 C", 93, computed())              \
    LINE(line_22_d, "22 D", 94, computed())              \
    LINE(line_23_a, "23 A", 95, typed())                 \
    LINE(line_23_b, "23 B", 96, typed())                 \
    LINE(line_23_c, "23 C", 97, typed())                 \
    LINE(line_23_d, "23 D", 98, typed())                 \
    LINE(line_24_a, "24 A", 99, typed())                 \
    LINE(line_24_b, "24 B", 100, typed())                \
    LINE(line_24_c, "24 C", 101, typed())                \
    LINE(line_24_d, "24 D", 102, typed())                \
    LINE(line_25_a, "25 A", 103, computed())             \
    LINE(line_25_b, "25 B", 104, computed())             \
    LINE(line_25_c, "25 C", 105, computed())             \
    LINE(line_25_d, "25 D", 106, computed())             \
    LINE(line_26_a, "26 A", 107, computed())             \
    LINE(line_26_b, "26 B", 108, computed())             \
    LINE(line_26_c, "26 C", 109, computed())             \
    LINE(line_26_d, "26 D", 110, computed())             \
    LINE(line_27_a, "27 A", 111, computed())             \
    LINE(line_27_b, "27 B", 112, computed())             \
    LINE(line_27_c, "27 C", 113, computed())             \
    LINE(line_27_d, "27 D", 114, computed())             \
    LINE(line_28, "28", 115, computed())                 \
    LINE(line_29_bi, "29(b)(i)", 122, typed())           \
    LINE(line_29_bii, "29(b)(ii)", 123, typed())         \
    LINE(line_29_c, "29(c)", 124, typed())               \
    LINE(line_29_bi_2, "29(b)(i) row 2", 126, typed())   \
    LINE(line_29_bii_2, "29(b)(ii) row 2", 127, typed()) \
    LINE(line_29_c_2, "29(c) row 2", 128, typed())       \
    LINE(line_30_bi, "30(b)(i)", 129, computed())        \
    LINE(line_30_bii, "30(b)(ii)", 130, computed())      \
    LINE(line_30_c, "30(c)", 131, computed())            \
    LINE(line_31, "31", 133, computed())                 \
    LINE(line_32, "32", 135, computed())                 \
    LINE(line_33, "33", 137, typed())                    \
    LINE(line_34_bi, "34(b)(i)", 139, typed())           \
    LINE(line_34_bii, "34(b)(ii)", 140, typed())         \
    LINE(line_34_c, "34(c)", 141, typed())               \
    LINE(line_34_bi_2, "34(b)(i) row 2", 143, typed())   \
    LINE(line_34_bii_2, "34(b)(ii) row 2", 144, typed()) \
    LINE(line_34_c_2, "34(c) row 2", 145, typed())       \
    LINE(line_35_bi, "35(b)(i)", 146, computed())        \
    LINE(line_35_bii, "35(b)(ii)", 147, computed())      \
    LINE(line_35_c, "35(c)", 148, computed())            \
    LINE(line_36, "36", 149, computed())                 \
    LINE(line_37a, "37a", 152, computed())               \
    LINE(line_37b, "37b", 153, computed())               \
    LINE(line_38, "38", 155, computed())
