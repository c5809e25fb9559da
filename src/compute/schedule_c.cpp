// Schedule C computation.
//
// Not yet built: this computation comes with a later issue. Until then the form
// keeps only what the preparer types; computing it changes no cell.
#include "compute/schedules.h"

void compute_schedule_c() {}
