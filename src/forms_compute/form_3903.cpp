// Form 3903, moving expenses: the distance test, 80% of the meals in each group of
// expenses, the dollar limits on house-hunting and temporary quarters and then on
// those with the real estate expenses; the deduction goes to Schedule A line 45.
// Lines are the layout's line numbers of Form 3903; paper line labels in comments.
#include "compute/compute_state.h"
#include "compute/tax_year_1987.h"
#include "compute/value_access.h"
#include "forms_compute/forms_compute.h"

namespace ty = tax_year_1987;

namespace {

constexpr int from_anchor = 1;

double w(int line) { return working(line); }

void set(int line, double value) { set_working(line, value); }

double not_below_zero(double v) { return v < 0 ? 0 : v; }
double smaller(double a, double b) { return b < a ? b : a; }

double rounded(double v) {
    calc.accumulator = v;
    round_whole();
    return calc.accumulator;
}

// The meals of a group that are reduced to 80%.
double allowed_meals(double meals) { return rounded(ty::moving_meals_allowed * meals); }

}  // namespace

void compute_form_3903() {
    load_lines(1, 39);
    bool separate = calc.filing_status == ty::status_separate;

    set(3, w(1) - w(2));  // 3 distance test

    // Section B, moving from the old to the new residence. Line 11 (7) is not
    // limited to the total meals.
    set(12, not_below_zero(w(9) - w(11)));  // 8
    set(13, allowed_meals(w(12)));          // 9
    set(14, w(8) + w(11) + w(13));          // 10

    // Section C, house hunting: the meals not reduced count at most as the meals.
    double hunting_not_reduced = smaller(w(19), w(17));  // 13
    set(20, not_below_zero(w(17) - hunting_not_reduced));  // 14
    set(21, allowed_meals(w(20)));                         // 15
    set(22, w(16) + hunting_not_reduced + w(21));          // 16

    // Section D, temporary quarters, limited the same way.
    double quarters_not_reduced = smaller(w(27), w(25));  // 19
    set(28, not_below_zero(w(25) - quarters_not_reduced));  // 20
    set(29, allowed_meals(w(28)));                          // 21
    set(30, w(24) + quarters_not_reduced + w(29));          // 22

    // Part III, dollar limits.
    set(41, w(22) + w(30));  // 25
    set(44, smaller(w(41), separate ? ty::moving_first_limit_separate : ty::moving_first_limit));  // 26
    set(46, w(35) + w(39) + w(44));  // 27
    set(49, smaller(w(46), separate ? ty::moving_second_limit_separate : ty::moving_second_limit));  // 28
    set(53, w(6) + w(14) + w(49));  // 29 moving expense deduction

    for (int line : {3, 12, 13, 14, 20, 21, 22, 28, 29, 30, 41, 44, 46, 49, 53})
        store_line(from_anchor, line);

    carry_to_form(2, 45, w(53));  // Schedule A line 19, moving expenses
}
