// Form 2119, sale or exchange of a principal residence: the gain on the sale, the
// one-time exclusion, the gain postponed by buying a new home and the basis of the
// new home. The gain to report is posted to the cell the preparer names on line 60
// (normally a line of Schedule D).
// Lines are the layout's line numbers of Form 2119; paper line labels in comments.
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

}  // namespace

void compute_form_2119() {
    load_lines(29, 32);
    load_lines(49, 51);
    bool exclusion_elected = line_exists(from_anchor, 19);  // 5d
    bool will_replace = line_exists(from_anchor, 36);       // 12

    set(31, w(29) - w(30));  // 9 amount realized
    set(35, w(31) - w(32));  // 11 gain on sale
    for (int line : {44, 46, 50, 54, 56, 58}) set(line, 0);
    double gain_to_report = 0;

    if (w(35) > 0) {
        // 13, 14: the one-time exclusion, at most the gain.
        if (exclusion_elected) {
            double limit = calc.filing_status == ty::status_separate ? ty::home_exclusion_separate
                                                                     : ty::home_exclusion;
            set(44, limit < w(35) ? limit : w(35));
            set(46, w(35) - w(44));
            gain_to_report = w(46);
        } else {
            gain_to_report = w(35);
        }

        if (w(51) > 0 && gain_to_report > 0) {
            set(50, w(31) - w(49));  // 16 adjusted sales price
            // 18 gain taxable this year: never below 0, a new home dearer than the
            // adjusted sales price postpones the whole gain.
            double taxable = w(50) - w(51) - w(44);
            set(54, not_below_zero(taxable < gain_to_report ? taxable : gain_to_report));
            set(56, not_below_zero(gain_to_report - w(54)));  // 19 postponed gain
            gain_to_report = w(54);
            set(58, w(51) - w(56));  // 20 adjusted basis of the new home
        } else if (will_replace) {
            gain_to_report = 0;
        }
    }

    for (int line : {31, 35, 44, 46, 50, 54, 56, 58}) store_line(from_anchor, line);

    calc.accumulator = gain_to_report;
    store_to_reference(from_anchor, 60);
}
