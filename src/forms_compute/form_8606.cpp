// Form 8606 (1987): nondeductible IRA contributions, IRA basis and nontaxable IRA
// distributions, one copy for each spouse. The nontaxable part of the year's
// distributions is the basis's share of the accounts' value plus the
// distributions. The lines are named in forms/lines/form_8606.h.
#include "compute/line_names.h"
#include "forms_compute/forms_compute.h"

using namespace form_8606;

void compute_form_8606() {
    section(line_1_first, line_9);

    // Part I: nondeductible contributions and basis.
    line_2 = line_1_first + line_1_second + line_1_third;
    line_5 = not_below_zero(line_3 - line_4);

    // Part II: nontaxable distributions and basis at the end of 1987.
    line_7 = line_5 + line_6;
    line_10 = line_8 + line_9;
    // No more than the whole of the distributions can be nontaxable.
    Amount share = line_7 > 0 && line_10 > 0 ? line_7 / line_10 : Amount(0);
    line_11 = ratio(smaller(share, figure(1, "all of the distributions")), 2);
    line_12 = rounded(line_11 * line_9);
    line_13 = line_7 - line_12;
}
