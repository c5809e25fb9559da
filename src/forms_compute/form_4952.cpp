// Form 4952 (1987): investment interest expense deduction. The interest paid and
// carried over is allowed in full up to the net investment income; of the excess,
// the part the 1987 phase-in reaches (up to 10,000, or 5,000 married filing
// separately) is 35% disallowed, the rest wholly. The lines are named in
// forms/lines/form_4952.h.
#include "compute/line_names.h"
#include "compute/tax_year_1987.h"
#include "forms_compute/forms_compute.h"

namespace ty = tax_year_1987;
using namespace form_4952;

void compute_form_4952() {
    mark(check_mark, true);
    section(line_1, line_4);

    // Part I.
    line_3 = line_1 + line_2;

    // Part II.
    line_5 = not_below_zero(line_3 - line_4);
    line_6 = not_below_zero(smaller(line_5, line_2));
    line_7 = line_5 - line_6;
    line_8 = filing_status() == ty::status_separate
                 ? figure(ty::f4952_phase_in_ceiling_separate, "phase-in ceiling, married filing separately")
                 : figure(ty::f4952_phase_in_ceiling, "phase-in ceiling");
    remove(line_9);  // none for 1987
    line_10 = smaller(line_7, line_8);
    line_11 = line_7 - line_10;
    line_12 = rounded(line_10 * figure(ty::f4952_phase_in_disallowed_rate, "35%"));
    line_13 = line_6 + line_11 + line_12;
    line_14 = line_3 - line_13;
}
