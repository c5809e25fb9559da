// Form 8615 (1987): tax for children under age 14 with investment income over
// 1,000. The child's net investment income is taxed at the parent's rate (its
// share of the tax on the parent's taxable income plus the net investment income
// of all the parent's children), the rest of the child's income at the child's
// own rate; the larger of that and the tax on all of the child's taxable income
// goes to Form 1040 line 37, which takes it when it is larger than the regular
// tax. The lines are named in forms/lines/form_8615.h.
#include "compute/line_names.h"
#include "compute/tax_year_1987.h"
#include "forms_compute/forms_compute.h"

namespace ty = tax_year_1987;
using namespace form_8615;

namespace {

// The net capital gain for the capital gain alternative (0: not available).
Amount net_capital_gain = 0;

// The boxes that say how a tax was figured.
struct Method {
    Line tax_table, rate_schedule, schedule_d;
};

// The tax on an amount at the filing status in force: from the tax table or the
// rate schedule, or by the capital gain alternative (net capital gain at 28%, the
// rest at the regular rates but on no less than the top of the 15% bracket) when
// that applies and is smaller. The box of the method used is marked.
Amount tax_by_method(const Amount& amount, const Method& boxes) {
    bool table = amount < ty::tax_table_limit;
    mark(boxes.tax_table, table);
    mark(boxes.rate_schedule, !table);
    mark(boxes.schedule_d, false);
    Amount tax = tax_on(amount);

    const ty::MaximumRate& top = ty::f8615_maximum_rate[filing_status() & 3];
    if (net_capital_gain > 0 && amount > 0 && amount > top.applies_above) {
        Amount base = larger(amount - net_capital_gain, figure(top.floor, "top of the 15% bracket"));
        Amount alternative =
            tax_on(base) + rounded((amount - base) * figure(ty::f8615_capital_gain_rate, "28%"));
        if (alternative < tax) {
            tax = alternative;
            mark(boxes.tax_table, false);
            mark(boxes.rate_schedule, false);
            mark(boxes.schedule_d, true);
        }
    }
    return tax;
}

// The parent's filing status: the first box marked; none counts as joint, as on
// Form 1040.
int parents_filing_status() {
    const Line boxes[] = {parent_single, parent_joint, parent_separate, parent_head_of_household};
    const int status[] = {ty::status_single, ty::status_joint, ty::status_separate, ty::status_head_of_household};
    for (int k = 0; k < 4; ++k)
        if (marked(boxes[k])) return status[k];
    return ty::status_joint;
}

}  // namespace

void compute_form_8615() {
    Amount childs_taxable_income = form_1040::line_36;
    net_capital_gain = 0;
    // Schedule D line 17 is the net long-term gain or loss, line 18 the net gain or loss.
    if (marked(schedule_d::line_17)) net_capital_gain = smaller(schedule_d::line_18, schedule_d::line_17);
    int parents_status = parents_filing_status();

    section(line_1, line_18);

    // Step 1: child's net investment income.
    line_3 = line_1 - line_2;
    if (line_3 <= 0) {
        for (const Line& line : {line_4, line_5, line_8, line_11, line_12a, line_12b, line_13, line_14, line_15,
                                 line_16, line_17, line_18})
            remove(line);
        carry(line_18, form_1040::line_37_form_8615);
        return;
    }
    line_4 = childs_taxable_income;
    line_5 = smaller(line_3, line_4);

    // Step 2: tentative tax at the parent's rate.
    {
        OtherFilingStatus parent(parents_status);
        line_8 = line_5 + line_6 + line_7;
        line_9 = tax_by_method(line_8, {line_9_tax_table, line_9_rate_schedule, line_9_schedule_d});
    }
    line_11 = line_9 - line_10;
    line_12a = line_7 != 0 ? line_5 + line_7 : Amount(0);
    line_12b = ratio(line_7 != 0 && line_5 > 0 && line_12a > 0 ? line_5 / line_12a : Amount(0), 2);
    line_13 = line_7 == 0 ? Amount(line_11) : rounded(line_11 * line_12b);

    // Step 3: child's tax.
    if (line_4 > line_5) {
        line_14 = line_4 - line_5;
        line_15 = tax_by_method(line_14, {line_15_tax_table, line_15_rate_schedule, line_15_schedule_d});
    } else {
        remove(line_14);
        remove(line_15);
    }
    line_16 = line_13 + line_15;
    line_17 = tax_by_method(line_4, {line_17_tax_table, line_17_rate_schedule, line_17_schedule_d});
    line_18 = larger(line_16, line_17);

    carry(line_18, form_1040::line_37_form_8615);
}
