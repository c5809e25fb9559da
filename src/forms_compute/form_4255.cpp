// Form 4255: recapture of investment credit. Every copy holds up to five
// properties (columns A to E); for each, the qualified investment, the original
// credit and the recapture tax follow from its basis and three rates. Copy 1
// adds the recapture of all copies, and its total increase in tax goes to
// Form 1040.
#include "compute/compute.h"
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;

namespace {

// Copies of the form; columns A to E are five consecutive lines of each row.
constexpr int copies = 20;
constexpr int columns = 5;
constexpr int original_rate = 16, basis = 28, applicable_percentage = 40,
              qualified_investment = 46, original_credit = 52, recapture_percentage = 69,
              tentative_recapture = 75;

double recapture_of_all_copies = 0;

// A rate typed as a percentage (above 1) or as a fraction (1 or less).
double rate(double typed) { return typed > 1 ? typed / 100 : typed; }

void compute_properties() {
    load_lines(16, 20);
    load_lines(28, 32);
    load_lines(40, 44);
    load_lines(69, 73);
    for (int k = 0; k < columns; ++k) {
        set(qualified_investment + k, rounded(w(basis + k) * rate(w(applicable_percentage + k))));
        set(original_credit + k, rounded(w(qualified_investment + k) * rate(w(original_rate + k))));
        set(tentative_recapture + k,
            rounded(w(original_credit + k) * rate(w(recapture_percentage + k))));
        recapture_of_all_copies += w(tentative_recapture + k);
    }
    for (int k = 0; k < columns; ++k) keep(qualified_investment + k);
    for (int k = 0; k < columns; ++k) keep(original_credit + k);
    for (int k = 0; k < columns; ++k) keep(tentative_recapture + k);
}

}  // namespace

void compute_form_4255() {
    recapture_of_all_copies = 0;
    pos.cur_multiple = 1;
    compute_each_copy(copies, compute_properties);

    pos.cur_multiple = 1;
    anchor_on_form();
    load_lines(82, 86);
    set(80, recapture_of_all_copies);
    set(83, w(80) + w(82));
    set(88, w(83) - w(86));
    keep(80);
    keep(83);
    keep(88);
    write_form_line(1, 1, 166, w(88));
}
