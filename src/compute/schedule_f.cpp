// Schedule F (1987), farm income and expenses, for the copy being computed. Gross
// income comes from Part I when the cash-method box is marked, else from Part III
// (accrual method); the part not used is left as it stands. The net farm profit or
// loss goes to Form 1040 line 18. The lines are named in forms/lines/schedule_f.h.
#include "compute/schedules.h"

#include "compute/line_names.h"

using namespace schedule_f;

void compute_schedule_f() {
    section(line_1a, line_50);

    // The detail schedules' totals are written whichever method is used.
    Amount other_income = total(line_11_amount);
    Amount other_expenses = total(line_35_amount);
    Amount other_accrual_income = total(line_45_amount);

    if (marked(cash_method)) {
        // Part I, farm income, cash method.
        line_1c = line_1a - line_1b;
        line_3c = line_3a - line_3b;
        line_11 = other_income;
        line_12 = line_1c + line_2 + line_3c + line_4 + line_5 + line_6 + line_7 + line_8 + line_9 + line_10 + line_11;
    } else {
        // Part III, farm income, accrual method.
        line_39c = line_39a - line_39b;
        line_45 = other_accrual_income;
        line_46 = line_39c + line_40a + line_40b + line_41 + line_42 + line_43 + line_44 + line_45 + line_38;
        line_49 = line_47 + line_48;
        line_51 = line_49 - line_50;
        line_52 = line_46 - line_51;
        line_12 = line_52;
    }

    // Part II, farm deductions.
    line_26c = line_26a - line_26b;
    line_35 = other_expenses;
    line_36 = line_13 + line_14 + line_15 + line_26c + line_16 + line_27a + line_17 + line_27b + line_18 + line_28 +
              line_19 + line_29 + line_20 + line_30 + line_21 + line_31 + line_22 + line_32 + line_23a + line_33 +
              line_23b + line_34 + line_24 + line_25 + line_35;
    line_37 = line_12 - line_36;
    form_1040::line_18 = line_37;
}
