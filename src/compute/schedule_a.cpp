// Schedule A (1987), itemized deductions. Each part of the paper form in turn;
// the lines are named in forms/lines/schedule_a.h. The total goes to Form 1040
// line 33a, where it meets the standard deduction; adjusted gross income is Form
// 1040 line 30 of this layout.
#include "compute/schedules.h"

#include "compute/line_names.h"
#include "compute/tax_year_1987.h"

namespace ty = tax_year_1987;
using namespace schedule_a;

void compute_schedule_a() {
    Amount adjusted_gross_income = form_1040::line_30;
    section(line_1a, line_20);

    // Medical and dental expenses.
    line_1c = total(line_1c_amount);
    line_2 = line_1a + line_1b + line_1c;
    line_3 = rounded(not_below_zero(at_rate(adjusted_gross_income, ty::medical_floor_per_mille, "medical floor")));
    line_4 = not_below_zero(line_2 - line_3);

    // Taxes you paid.
    line_7 = total(line_7_amount);
    line_8 = line_5 + line_6 + line_7;

    // Interest you paid.
    line_11 = total(line_11_amount);
    line_12a = total(line_12a_amount);
    line_12b = rounded(at_rate(line_12a, ty::personal_interest_per_mille, "personal interest allowed"));
    line_13 = line_9a + line_9b + line_10 + line_11 + line_12b;

    // Gifts to charity.
    line_14a = total(line_14a_amount);
    line_14b = total(line_14b_amount);
    line_15 = total(line_15_amount);
    line_16 = total(line_16_amount);
    line_17 = line_14a + line_14b + line_15 + line_16;

    // Job expenses and most other miscellaneous deductions.
    line_21 = total(line_21_amount);
    line_22 = line_20 + line_21;
    line_23 = rounded(not_below_zero(at_rate(adjusted_gross_income, ty::miscellaneous_floor_per_mille,
                                             "miscellaneous floor")));
    line_24 = not_below_zero(line_22 - line_23);

    // Other miscellaneous deductions.
    line_25 = total(line_25_amount);

    // Total itemized deductions: casualty and theft (18), moving (19) and employee
    // business expenses (20) stand as their forms left them.
    line_26 = line_4 + line_8 + line_13 + line_17 + line_18 + line_19 + line_24 + line_25;
    carry(line_26, form_1040::line_33a);
}
