// Schedule D computation, in two halves: the first half (short- and long-term gains
// and losses, carried to Form 1040) runs with the income forms; the second half
// (the maximum-rate tax) runs after taxable income is known.
//
// Not yet built: this computation comes with a later issue. Until then Schedule D
// keeps only what the preparer types; computing it changes no cell.
#include "compute/schedules.h"

void schedule_d_first_half() {}

void schedule_d_second_half() {}

void compute_schedule_d() {
    schedule_d_first_half();
    schedule_d_second_half();
}
