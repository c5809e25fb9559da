// Form 6252 (1987), installment sale income, one copy per sale: gross profit,
// contract price and their ratio, the income from this year's payments and, for
// a sale to a related party who sold again, the income from that second
// disposition. The results stay on the form.
// The lines are named in forms/lines/form_6252.h.
#include "compute/line_names.h"
#include "forms_compute/forms_compute.h"

using namespace form_6252;

void compute_form_6252() {
    section(line_1, line_33);

    // Part I, gross profit and contract price.
    line_3 = line_1 - line_2;
    line_6 = line_4 - line_5;
    line_9 = line_6 + line_7 + line_8;
    line_10 = line_1 - line_9;
    line_12 = line_10 - line_11;
    line_13 = not_below_zero(line_2 - line_9);
    line_14 = line_3 + line_13;

    // Part II, the year's income; the ratio is used at full precision, only its
    // written text keeps four decimals.
    Amount gross_profit_ratio = line_12 > 0 && line_14 > 0 ? line_12 / line_14 : Amount(0);
    line_15 = ratio(gross_profit_ratio, 4);
    line_18 = line_16 + line_17 + line_17_debts;
    line_20 = rounded(line_18 * gross_profit_ratio);
    line_22 = line_20 - line_21;

    // Part III, a related party's second disposition. Line 32 is typed and stays.
    line_28 = not_below_zero(smaller(line_26, line_27));
    if (line_28 == 0) {
        for (const Line& line : {line_29, line_30, line_31, line_33}) remove(line);
        return;
    }
    line_29 = line_18 + line_19;
    line_30 = not_below_zero(line_28 - line_29);
    line_31 = rounded(line_30 * gross_profit_ratio);
    line_33 = line_31 - line_32;
}
