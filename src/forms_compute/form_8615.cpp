// Form 8615: tax for a child under 14 with investment income over 1,000. The
// child's net investment income is taxed at the parent's rate (its share of the
// tax on the parent's taxable income plus the net investment income of all the
// parent's children), the rest of the child's income at the child's own rate; the
// larger of that and the tax on all the child's taxable income goes to Form 1040,
// which uses it when it is larger than the regular tax.
#include "compute/form_1040.h"
#include "compute/tax_year_1987.h"
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;
namespace ty = tax_year_1987;

namespace {

// The net capital gain of Schedule D, when the capital gain alternative is
// available (it is more than 0); else 0.
double net_capital_gain = 0;

// The tax on an amount at the filing status in force, with the box that says how
// it was figured: tax table, rate schedule or the capital gain alternative
// (the 28% maximum rate on net capital gain).
double tax_with_method(double amount, int table_box, int schedule_box, int gain_box) {
    bool table = amount < ty::tax_table_limit;
    mark(table_box, table);
    mark(schedule_box, !table);
    mark(gain_box, false);
    calc.accumulator = amount;
    tax_on_amount();
    double tax = calc.accumulator;

    const ty::MaximumRate& top = ty::f8615_maximum_rate[calc.filing_status & 3];
    if (net_capital_gain > 0 && amount > 0 && amount > top.applies_above) {
        double base = amount - net_capital_gain;
        if (base < top.floor) base = top.floor;
        calc.accumulator = base;
        tax_on_amount();
        double alternative = calc.accumulator + rounded((amount - base) * ty::f8615_capital_gain_rate);
        if (alternative < tax) {
            tax = alternative;
            mark(table_box, false);
            mark(schedule_box, false);
            mark(gain_box, true);
        }
    }
    return tax;
}

}  // namespace

void compute_form_8615() {
    int m = pos.cur_multiple;
    int childs_status = calc.filing_status;
    double childs_taxable_income = read_form_line(1, m, 135);
    net_capital_gain = 0;
    if (form_line_exists(5, m, 61)) {
        double long_term = read_form_line(5, m, 61), net = read_form_line(5, m, 64);
        net_capital_gain = not_below_zero(net < long_term ? net : long_term);
    }

    // The parent's filing status: the first box marked; none counts as joint.
    calc.filing_status = ty::status_joint;
    for (int box = 0; box < 4; ++box) {
        if (line_exists(from_anchor, 4 + box)) {
            calc.filing_status = box;
            break;
        }
    }

    load_lines(13, 15);
    load_lines(22, 24);
    load_lines(30, 30);
    load_lines(35, 35);
    load_lines(48, 48);
    load_lines(54, 54);
    // Step 1: child's net investment income.
    set(17, w(13) - w(15));
    if (w(17) <= 0) {
        for (int line : {18, 19, 25, 37, 38, 39, 40, 43, 48, 49, 54, 56}) set(line, 0);
    } else {
        set(18, childs_taxable_income);
        set(19, w(17) < w(18) ? w(17) : w(18));
        // Step 2: tentative tax at the parent's rate.
        set(25, w(19) + w(22) + w(24));
        set(30, tax_with_method(w(25), 27, 28, 29));
        calc.filing_status = childs_status;
        set(37, w(30) - w(35));
        set(38, w(24) == 0 ? 0 : w(19) + w(24));
        set(39, w(24) != 0 && w(19) > 0 && w(38) > 0 ? w(19) / w(38) : 0);
        set(40, w(24) == 0 ? w(37) : rounded(w(37) * w(39)));
        // Step 3: child's tax.
        if (w(18) > w(19)) {
            set(43, w(18) - w(19));
            set(48, tax_with_method(w(43), 45, 46, 47));
        } else {
            set(43, 0);
            set(48, 0);
        }
        set(49, w(40) + w(48));
        set(54, tax_with_method(w(18), 50, 52, 53));
        set(56, w(49) >= w(54) ? w(49) : w(54));
    }
    calc.filing_status = childs_status;

    for (int line : {17, 18, 19, 25, 30, 37, 38}) keep(line);
    keep_with_decimals(39, 2);
    for (int line : {40, 43, 48, 49, 54, 56}) keep(line);
    write_form_line(1, 1, 142, w(56));
}
