// Form 3800: general business credit. The credits and carryovers typed on the form
// are allowed up to the net tax liability less the tentative minimum tax, and up
// to the tax liability limit (all of the first 25,000 of net tax liability and 75%
// of the rest). The credit allowed goes to Form 1040.
#include "compute/tax_year_1987.h"
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;
namespace ty = tax_year_1987;

void compute_form_3800() {
    int m = pos.cur_multiple;
    double tax = read_form_line(1, m, 152);
    double credits_first = read_form_line(1, m, 153);
    double tentative_minimum_tax = read_form_line(29, m, 46);

    load_lines(2, 10);
    set(16, tax);
    set(21, credits_first);
    set(26, tentative_minimum_tax);

    set(7, sum_lines(2, 6));
    set(11, w(7) + w(9) + w(10));
    set(22, w(16) - w(21));
    set(27, w(22) - w(26));
    bool above_first_part = w(22) > ty::f3800_limit_first_part;
    set(28, above_first_part ? ty::f3800_limit_first_part : w(22));
    set(29, above_first_part ? rounded((w(22) - ty::f3800_limit_first_part) * ty::f3800_limit_rest_rate) : 0);
    set(30, w(28) + w(29));
    double allowed = w(11) <= w(27) ? w(11) : w(27);
    if (allowed > w(30)) allowed = w(30);
    // A credit cannot raise the tax: when the tentative minimum tax is above the
    // net tax liability, nothing is allowed.
    set(33, not_below_zero(allowed));

    for (int line : {7, 11, 16, 21, 22, 26, 27, 28, 29, 30, 33}) keep(line);
    write_form_line(1, 1, 154, w(33));
}
