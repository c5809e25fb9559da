// Form 3903 (1987), moving expenses: the distance test, 80% of the meals in each
// group of expenses, the dollar limits on house hunting and temporary quarters
// and then on those with the real estate expenses; the deduction goes to
// Schedule A. The lines are named in forms/lines/form_3903.h.
#include "compute/line_names.h"
#include "compute/tax_year_1987.h"
#include "forms_compute/forms_compute.h"

namespace ty = tax_year_1987;
using namespace form_3903;

namespace {

Amount meals_allowed(const Amount& meals) {
    return rounded(meals * figure(ty::moving_meals_allowed, "part of meals allowed"));
}

}  // namespace

void compute_form_3903() {
    section(line_1, line_24);
    bool separate = filing_status() == ty::status_separate;

    // Part I, distance test.
    line_3 = line_1 - line_2;

    // Section B, moving from the old to the new residence. Line 7 is not limited
    // to the meals of line 6.
    line_8 = not_below_zero(line_6 - line_7);
    line_9 = meals_allowed(line_8);
    line_10 = line_5 + line_7 + line_9;

    // Section C, house hunting: the meals not reduced count at most as the meals.
    Amount hunting_meals_not_reduced = smaller(line_13, line_12);
    line_14 = not_below_zero(line_12 - hunting_meals_not_reduced);
    line_15 = meals_allowed(line_14);
    line_16 = line_11 + hunting_meals_not_reduced + line_15;

    // Section D, temporary quarters, limited the same way.
    Amount quarters_meals_not_reduced = smaller(line_19, line_18);
    line_20 = not_below_zero(line_18 - quarters_meals_not_reduced);
    line_21 = meals_allowed(line_20);
    line_22 = line_17 + quarters_meals_not_reduced + line_21;

    // Part III, dollar limitations.
    line_25 = line_16 + line_22;
    line_26 = smaller(line_25, separate ? figure(ty::moving_first_limit_separate, "limit, married filing separately")
                                        : figure(ty::moving_first_limit, "limit"));
    line_27 = line_23 + line_24 + line_26;
    line_28 = smaller(line_27, separate ? figure(ty::moving_second_limit_separate, "limit, married filing separately")
                                        : figure(ty::moving_second_limit, "limit"));
    line_29 = line_4 + line_10 + line_28;  // moving expense deduction

    schedule_a::line_19 = line_29;
}
