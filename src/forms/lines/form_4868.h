// Form 4868 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address, named by their paper labels.
#pragma once

#include "forms/lines/line_table.h"

#define LEDGRA_LINES_FORM_4868(LINE, ROW) \
    LINE(name, "name", 2, text())                             \
    LINE(ssn, "SSN", 3, text().formats("s"))                  \
    LINE(home_address, "home address", 5, text())             \
    LINE(city_state_zip, "city, state, ZIP", 6, text())       \
    LINE(spouse_ssn, "spouse's SSN", 8, text().formats("ts")) \
    LINE(line_1, "1", 16, computed())                         \
    LINE(line_2, "2", 17, computed())                         \
    LINE(line_3, "3", 18, typed())                            \
    LINE(line_4, "4", 19, typed())                            \
    LINE(line_5, "5", 20, computed())                         \
    LINE(line_6, "6", 21, computed())
