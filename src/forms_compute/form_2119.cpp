// Form 2119 (1987), sale or exchange of a principal residence: the gain on the
// sale, the one-time exclusion, the gain postponed by buying a new home and the
// basis of the new home. The gain to report (line 18, 14 or 11) is posted to the
// cell the preparer names, normally a line of Schedule D.
// The lines are named in forms/lines/form_2119.h.
#include "compute/line_names.h"
#include "compute/tax_year_1987.h"
#include "forms_compute/forms_compute.h"

namespace ty = tax_year_1987;
using namespace form_2119;

void compute_form_2119() {
    section(line_7, line_17);

    line_9 = line_7 - line_8;
    line_11 = line_9 - line_10;
    Amount gain_to_report = 0;

    if (line_11 > 0) {
        // Part III, the one-time exclusion, at most the gain.
        if (marked(line_5d)) {
            Amount exclusion = filing_status() == ty::status_separate
                                   ? figure(ty::home_exclusion_separate, "exclusion, married filing separately")
                                   : figure(ty::home_exclusion, "exclusion");
            line_13 = smaller(exclusion, line_11);
            line_14 = line_11 - line_13;
            gain_to_report = line_14;
        } else {
            remove(line_13);
            remove(line_14);
            gain_to_report = line_11;
        }

        // Part IV, a new home bought: the gain taxable this year is never below 0,
        // so a new home dearer than the adjusted sales price postpones the whole gain.
        if (line_17 > 0 && gain_to_report > 0) {
            line_16 = line_9 - line_15;
            line_18 = not_below_zero(smaller(line_16 - line_17 - line_13, gain_to_report));
            line_19 = not_below_zero(gain_to_report - line_18);
            gain_to_report = line_18;
            line_20 = line_17 - line_19;
        } else {
            remove(line_16);
            remove(line_18);
            remove(line_19);
            remove(line_20);
            if (marked(line_12)) gain_to_report = 0;  // to be replaced in time
        }
    } else {
        for (const Line& line : {line_13, line_14, line_16, line_18, line_19, line_20}) remove(line);
    }

    post(gain_to_report, post_gain_to);
}
