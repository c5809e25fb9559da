// Form 4952: investment interest expense deduction. The interest paid and carried
// over, less the net investment income, is allowed in full; the excess is allowed
// in part under the 1987 phase-in, up to a ceiling that depends on the filing
// status.
#include "compute/tax_year_1987.h"
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;
namespace ty = tax_year_1987;

void compute_form_4952() {
    load_lines(5, 10);
    set(9, w(5) + w(8));
    set(12, not_below_zero(w(9) - w(10)));
    set(13, not_below_zero(w(12) < w(8) ? w(12) : w(8)));
    set(14, w(12) - w(13));
    set(16, calc.filing_status == ty::status_separate ? ty::f4952_phase_in_ceiling_separate
                                                      : ty::f4952_phase_in_ceiling);
    set(17, 0);
    set(18, w(14) < w(16) ? w(14) : w(16));
    set(19, w(14) - w(18));
    set(20, rounded(w(18) * ty::f4952_phase_in_disallowed_rate));
    set(21, w(13) + w(19) + w(20));
    set(22, w(9) - w(21));

    store_text(from_anchor, 1, "X");
    for (int line : {9, 12, 13, 14, 16, 17, 18, 19, 20, 21, 22}) keep(line);
}
