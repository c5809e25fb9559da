// The generic schedule: a supporting statement with an optional text list, an
// optional one-column and an optional two-column list of items. Each amount
// column is totalled onto the schedule, and each total is posted to the line the
// preparer names by a reference (form,multiple,line,sub-line) on the same copy;
// that is how an itemised list reaches the line of another form it explains. The
// lines are named in forms/lines/generic_schedule.h.
#include "compute/line_names.h"
#include "forms_compute/forms_compute.h"

using namespace generic_schedule;

void compute_generic_schedule() {
    one_column_total = total(one_column_amount);
    first_column_total = total(first_column_amount);
    second_column_total = total(second_column_amount);

    post(one_column_total, post_one_column_total);
    post(first_column_total, post_first_column_total);
    post(second_column_total, post_second_column_total);
}
