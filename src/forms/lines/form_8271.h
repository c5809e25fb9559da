// Form 8271 (1987): the lines its computation, the other forms, the print
// program and the detail schedules address. Rows without a paper label get
// one (and a name: LINE) when the form's computation is written.
#pragma once

#include "forms/lines/line_table.h"

// The form holds only what the preparer types; no line is named.
#define LEDGRA_LINES_FORM_8271(LINE, ROW)
