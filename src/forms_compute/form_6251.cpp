// Form 6251 (1987), alternative minimum tax: taxable income and the deductions
// the minimum tax treats differently, from Form 1040 and Schedule A; the
// preparer's other adjustments and preferences; the exemption and its phase-out;
// the tax less the regular tax, carried to Form 1040 line 49. The lines are named
// in forms/lines/form_6251.h.
#include "compute/line_names.h"
#include "compute/tax_year_1987.h"
#include "forms_compute/forms_compute.h"

namespace ty = tax_year_1987;
namespace amt = tax_year_1987::form_6251;
using namespace form_6251;

void compute_form_6251() {
    section(line_1, foreign_credit_claimed);

    // 10% of adjusted gross income: the medical floor of the minimum tax.
    Amount medical_floor = rounded(not_below_zero(form_1040::line_30) * figure(amt::medical_floor_rate, "10%"));

    line_1 = form_1040::line_36;
    line_3 = line_1 + line_2;
    line_4a = form_1040::line_33b;
    // The part of the regular medical deduction that the minimum tax does not
    // allow: it allows only the expenses over its own floor.
    line_4b = not_below_zero(schedule_a::line_4 - not_below_zero(schedule_a::line_2 - medical_floor));
    line_4c = schedule_a::line_24;
    line_4d = schedule_a::line_8;
    line_4e = schedule_a::line_12b;
    line_4s = line_4a + line_4b + line_4c + line_4d + line_4e + line_4f + line_4g + line_4h + line_4i + line_4j +
              line_4k + line_4l + line_4m + line_4n + line_4o + line_4p + line_4q + line_4r;
    line_5j = line_5a + line_5b + line_5c + line_5d + line_5e + line_5f + line_5g + line_5h + line_5i;
    line_6 = line_3 + line_4s + line_5j;
    line_7 = not_below_zero(smaller(nol_claimed, not_below_zero(rounded(line_6 * figure(amt::nol_limit_rate, "90%")))));
    line_8 = line_6 - line_7;

    bool joint = filing_status() == ty::status_joint;
    bool separate = filing_status() == ty::status_separate;
    line_9 = figure(joint ? amt::exemption_joint : separate ? amt::exemption_separate : amt::exemption_other,
                    "exemption amount");
    line_10 = figure(joint ? amt::phase_out_joint : separate ? amt::phase_out_separate : amt::phase_out_other,
                     "phase-out threshold");
    line_11 = not_below_zero(line_8 - line_10);
    line_12 = rounded(line_11 * figure(amt::phase_out_rate, "25%"));
    line_13 = not_below_zero(line_9 - line_12);
    line_14 = not_below_zero(line_8 - line_13);
    line_15 = rounded(line_14 * figure(amt::tax_rate, "21%"));
    Amount credit_limit = rounded(line_15 * figure(amt::foreign_credit_limit_rate, "90%"));
    line_16 = smaller(foreign_credit_claimed, credit_limit);
    line_17 = not_below_zero(line_15 - line_16);
    // Credits larger than the regular tax leave it at 0: they never raise the
    // minimum tax.
    line_18 = not_below_zero(form_1040::line_37 - form_1040::line_44);
    line_19 = not_below_zero(line_17 - line_18);

    carry(line_19, form_1040::line_49);
}
