// Form 8082: notice of inconsistent treatment. Each of the twelve item rows of
// Part II shows the amount on the K-1 or return less the amount reported.
#include "compute/compute.h"
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;

namespace {

constexpr int copies = 20;
constexpr int rows = 12, first_row = 35, row_step = 6;
constexpr int amount_on_return = 0, amount_reported = 1, difference = 2;

void compute_items() {
    load_lines(first_row, first_row + (rows - 1) * row_step + difference);
    for (int r = 0; r < rows; ++r) {
        int row = first_row + r * row_step;
        set(row + difference, w(row + amount_on_return) - w(row + amount_reported));
        keep(row + difference);
    }
}

}  // namespace

void compute_form_8082() {
    pos.cur_multiple = 1;
    compute_each_copy(copies, compute_items);
}
