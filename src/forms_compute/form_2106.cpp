// Form 2106, employee business expenses, one copy per job (copies 1 to 20). The
// vehicle expense of up to two vehicles is worked out by the standard mileage rate
// and from actual costs, and the larger is taken; the expenses are compared with
// the employer's reimbursements. Each copy posts its excess reimbursements to the
// cell its line 137 names; the fully deductible expenses of all copies go to
// Form 1040 line 105 and the rest, column B reduced by 20%, to Schedule A line 46.
// Lines are the layout's line numbers of Form 2106; paper line labels in comments
// (A / B are the two vehicles, or the two columns of expenses).
#include "compute/compute.h"
#include "compute/compute_state.h"
#include "compute/tax_year_1987.h"
#include "compute/value_access.h"
#include "forms_compute/forms_compute.h"

namespace ty = tax_year_1987;

namespace {

constexpr int from_anchor = 1;
constexpr int last_copy = 20;

double w(int line) { return working(line); }

void set(int line, double value) { set_working(line, value); }

double not_below_zero(double v) { return v < 0 ? 0 : v; }
double smaller(double a, double b) { return b < a ? b : a; }

double rounded(double v) {
    calc.accumulator = v;
    round_whole();
    return calc.accumulator;
}

// Fully deductible expenses (line 41) and the remainder allowed (line 49) of all
// copies.
double total_fully_deductible = 0;
double total_remainder = 0;

void compute_vehicles() {
    // Business-use ratios, used at full precision below.
    double ratio_a = w(59) > 0 && w(56) > 0 ? w(59) / w(56) : 0;
    double ratio_b = w(60) > 0 && w(57) > 0 ? w(60) / w(57) : 0;
    set(62, ratio_a);
    set(63, ratio_b);
    set(72, w(56) - w(59) - w(69));  // other miles A
    set(73, w(57) - w(60) - w(70));  // other miles B

    // Standard mileage rate: the first 15000 business miles at the higher rate
    // unless excluded from it, the rest at the lower rate.
    double business_miles = w(59) + w(60);
    set(90, smaller(business_miles, ty::mileage_full_rate_limit));
    set(92, business_miles > ty::mileage_full_rate_limit ? business_miles - ty::mileage_full_rate_limit : 0);
    double higher = (w(59) - w(135)) + (w(60) - w(136));
    set(74, not_below_zero(smaller(higher, ty::mileage_full_rate_limit)));  // miles at the higher rate
    set(75, w(90) - w(74));                                                 // miles at the lower rate
    if (w(75) < 0) {
        set(74, w(74) + w(75));
        set(75, 0);
    }
    set(94, rounded(ty::mileage_higher_rate * w(74) + ty::mileage_lower_rate * w(75)));
    set(95, rounded(ty::mileage_lower_rate * w(92)));
    set(96, w(94) + w(95));  // standard mileage amount

    // Actual costs, business part, depreciation.
    set(105, w(98) + w(100) + w(103));
    set(106, w(99) + w(101) + w(104));
    set(108, rounded(w(105) * ratio_a));
    set(109, rounded(w(106) * ratio_b));
    set(126, w(124) + w(125));
    set(111, w(126));
    set(133, w(131) + w(132));
    set(112, w(133));
    set(114, w(108) + w(111));
    set(115, w(109) + w(112));

    double actual = w(114) + w(115);
    set(10, w(96) > actual ? w(96) : actual);  // 1 vehicle expense
}

void compute_expenses() {
    set(18, w(10) + w(12) + w(14) + w(16));  // 5 A total expenses
    set(19, w(17));                           // 5 B
    set(26, not_below_zero(w(23) - w(18)));   // 7 excess reimbursements A
    set(27, not_below_zero(w(24) - w(19)));   // 7 B
    set(29, w(26) + w(27));                   // 8
    set(32, not_below_zero(w(18) - w(23)));   // 9 expenses not covered A
    set(33, not_below_zero(w(19) - w(24)));   // 9 B
    set(38, smaller(w(32), w(36)));           // 11 fully deductible A
    set(39, smaller(w(33), w(37)));           // 11 B
    set(41, w(38) + w(39));                   // 12
    total_fully_deductible += w(41);
    set(43, not_below_zero(w(32) - w(38)));   // 13 remainder A
    set(44, not_below_zero(w(33) - w(39)));   // 13 B
    set(45, rounded(ty::employee_expense_reduction * w(44)));  // 14 20% of B
    set(46, w(43));                           // 15 A
    set(47, w(44) - w(45));                   // 15 B
    set(49, w(46) + w(47));                   // 16
    total_remainder += w(49);
}

void compute_job() {
    load_lines(10, 137);
    compute_vehicles();
    compute_expenses();

    for (int line : {10, 18, 19, 26, 27, 29, 32, 33, 38, 39, 41, 43, 44, 45, 46, 47, 49})
        store_line(from_anchor, line);
    calc.decimal_places = 4;
    store_line(from_anchor, 62);
    store_line(from_anchor, 63);
    calc.decimal_places = 0;
    for (int line : {72, 73, 74, 75, 90, 92, 94, 95, 96, 105, 106, 108, 109, 111, 112, 114, 115, 126, 133})
        store_line(from_anchor, line);

    calc.accumulator = w(29);
    store_to_reference(from_anchor, 137);
}

}  // namespace

void compute_form_2106() {
    total_fully_deductible = 0;
    total_remainder = 0;
    compute_each_copy(last_copy, compute_job);
    carry_to_form(1, 105, total_fully_deductible);  // Form 1040 line 24
    carry_to_form(2, 46, total_remainder);          // Schedule A line 20
}
