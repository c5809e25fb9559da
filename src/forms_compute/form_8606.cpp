// Form 8606: nondeductible IRA contributions, IRA basis and nontaxable IRA
// distributions, one copy for each spouse. The share of the year's distributions
// that is nontaxable is the basis's share of the accounts' value plus the
// distributions.
#include "compute/compute.h"
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;

namespace {

constexpr int copies = 2;  // one for each spouse

void compute_owner() {
    load_lines(8, 25);
    set(13, w(8) + w(10) + w(12));
    set(18, not_below_zero(w(15) - w(17)));
    set(21, w(18) + w(19));
    set(26, w(23) + w(25));
    // The nontaxable share of the distributions is at most all of them.
    double ratio = w(21) > 0 && w(26) > 0 ? w(21) / w(26) : 0;
    set(27, ratio > 1 ? 1 : ratio);
    set(29, rounded(w(27) * w(25)));
    set(30, w(21) - w(29));

    keep(13);
    keep(18);
    keep(21);
    keep(26);
    keep_with_decimals(27, 2);
    keep(29);
    keep(30);
}

}  // namespace

void compute_form_8606() {
    pos.cur_multiple = 1;
    compute_each_copy(copies, compute_owner);
}
