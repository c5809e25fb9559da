// The generic schedule: a supporting statement with an optional one-column and an
// optional two-column list of items. Each list's amount columns are totalled onto
// the schedule, and each total is posted to the line the preparer names by a
// reference (form,multiple,line,sub-line) on the same copy.
#include "compute/compute.h"
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;

namespace {

constexpr int copies = 99;

struct Total {
    int line;       // the total on the schedule
    int column;     // the detail column it adds up
    int reference;  // where it is posted
};
constexpr Total totals[] = {{21, 111, 35}, {31, 121, 36}, {32, 122, 37}};

void compute_statement() {
    for (const Total& t : totals) set(t.line, total_items(from_anchor, t.column));
    for (const Total& t : totals) keep(t.line);
    for (const Total& t : totals) {
        calc.accumulator = w(t.line);
        store_to_reference(from_anchor, t.reference);
    }
}

}  // namespace

void compute_generic_schedule() {
    pos.cur_multiple = 1;
    compute_each_copy(copies, compute_statement);
}
