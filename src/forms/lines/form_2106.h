// Form 2106 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address, named by their paper labels.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_2106(LINE, ROW) \
    LINE(line_1, "1", 10, computed())                                                       \
    LINE(line_2, "2", 12, typed())                                                          \
    LINE(line_3, "3", 14, typed())                                                          \
    LINE(line_4, "4", 16, typed())                                                          \
    LINE(line_5, "5", 17, typed())                                                          \
    LINE(line_6_a, "6 A", 18, computed())                                                   \
    LINE(line_6_b, "6 B", 19, computed())                                                   \
    LINE(line_7_a, "7 A", 23, typed())                                                      \
    LINE(line_7_b, "7 B", 24, typed())                                                      \
    LINE(line_8_a, "8 A", 26, computed())                                                   \
    LINE(line_8_b, "8 B", 27, computed())                                                   \
    LINE(line_9, "9", 29, computed())                                                       \
    LINE(line_10_a, "10 A", 32, computed())                                                 \
    LINE(line_10_b, "10 B", 33, computed())                                                 \
    LINE(line_11_a, "11 A", 36, typed())                                                    \
    LINE(line_11_b, "11 B", 37, typed())                                                    \
    LINE(line_12_a, "12 A", 38, computed())                                                 \
    LINE(line_12_b, "12 B", 39, computed())                                                 \
    LINE(line_13, "13", 41, computed())                                                     \
    LINE(line_14_a, "14 A", 43, computed())                                                 \
    LINE(line_14_b, "14 B", 44, computed())                                                 \
    LINE(line_15, "15", 45, computed())                                                     \
    LINE(line_16_a, "16 A", 46, computed())                                                 \
    LINE(line_16_b, "16 B", 47, computed())                                                 \
    LINE(line_17, "17", 49, computed())                                                     \
    LINE(vehicle_line_2_1, "II 2 vehicle 1", 56, typed())                                   \
    LINE(vehicle_line_2_2, "II 2 vehicle 2", 57, typed())                                   \
    LINE(vehicle_line_3_1, "II 3 vehicle 1", 59, typed())                                   \
    LINE(vehicle_line_3_2, "II 3 vehicle 2", 60, typed())                                   \
    LINE(vehicle_line_4_1, "II 4 vehicle 1", 62, computed())                                \
    LINE(vehicle_line_4_2, "II 4 vehicle 2", 63, computed())                                \
    LINE(vehicle_line_6_1, "II 6 vehicle 1", 69, typed())                                   \
    LINE(vehicle_line_6_2, "II 6 vehicle 2", 70, typed())                                   \
    LINE(vehicle_line_7_1, "II 7 vehicle 1", 72, computed())                                \
    LINE(vehicle_line_7_2, "II 7 vehicle 2", 73, computed())                                \
    LINE(miles_at_higher_rate, "II miles at 22.5 cents", 74, computed())                    \
    LINE(miles_at_lower_rate, "II miles at 11 cents within 15,000", 75, computed())         \
    LINE(vehicle_line_11, "II 11", 90, computed())                                          \
    LINE(vehicle_line_12, "II 12", 92, computed())                                          \
    LINE(vehicle_line_13, "II 13", 94, computed())                                          \
    LINE(vehicle_line_14, "II 14", 95, computed())                                          \
    LINE(vehicle_line_15, "II 15", 96, computed())                                          \
    LINE(vehicle_line_16_1, "II 16 vehicle 1", 98, typed())                                 \
    LINE(vehicle_line_16_2, "II 16 vehicle 2", 99, typed())                                 \
    LINE(vehicle_line_17_1, "II 17 vehicle 1", 100, typed())                                \
    LINE(vehicle_line_17_2, "II 17 vehicle 2", 101, typed())                                \
    LINE(vehicle_line_18_1, "II 18 vehicle 1", 103, typed())                                \
    LINE(vehicle_line_18_2, "II 18 vehicle 2", 104, typed())                                \
    LINE(vehicle_line_19_1, "II 19 vehicle 1", 105, computed())                             \
    LINE(vehicle_line_19_2, "II 19 vehicle 2", 106, computed())                             \
    LINE(vehicle_line_20_1, "II 20 vehicle 1", 108, computed())                             \
    LINE(vehicle_line_20_2, "II 20 vehicle 2", 109, computed())                             \
    LINE(vehicle_line_21_1, "II 21 vehicle 1", 111, computed())                             \
    LINE(vehicle_line_21_2, "II 21 vehicle 2", 112, computed())                             \
    LINE(vehicle_line_22_1, "II 22 vehicle 1", 114, computed())                             \
    LINE(vehicle_line_22_2, "II 22 vehicle 2", 115, computed())                             \
    LINE(depreciation_d_1, "II D(d) vehicle 1", 124, typed())                               \
    LINE(section_179_e_1, "II D(e) vehicle 1", 125, typed())                                \
    LINE(depreciation_f_1, "II D(f) vehicle 1", 126, computed())                            \
    LINE(depreciation_d_2, "II D(d) vehicle 2", 131, typed())                               \
    LINE(section_179_e_2, "II D(e) vehicle 2", 132, typed())                                \
    LINE(depreciation_f_2, "II D(f) vehicle 2", 133, computed())                            \
    LINE(miles_not_at_higher_rate_1, "II miles not at 22.5 cents, vehicle 1", 135, typed()) \
    LINE(miles_not_at_higher_rate_2, "II miles not at 22.5 cents, vehicle 2", 136, typed()) \
    LINE(post_excess_to, "line 9 posted to", 137, reference())
