// Form 6252, installment sale income, one copy per sale (copies 1 to 20): gross
// profit, contract price and their ratio, the income from this year's payments
// and, for a sale to a related party who sold again, the income from that second
// disposition. The results stay on the form.
// Lines are the layout's line numbers of Form 6252; paper line labels in comments.
#include "compute/compute.h"
#include "compute/compute_state.h"
#include "compute/value_access.h"
#include "forms_compute/forms_compute.h"

namespace {

constexpr int from_anchor = 1;
constexpr int last_copy = 20;

double w(int line) { return working(line); }

void set(int line, double value) { set_working(line, value); }

double not_below_zero(double v) { return v < 0 ? 0 : v; }

double rounded(double v) {
    calc.accumulator = v;
    round_whole();
    return calc.accumulator;
}

void compute_sale() {
    load_lines(13, 61);

    // Part I, gross profit and contract price.
    set(16, w(13) - w(15));                   // 3
    set(19, w(17) - w(18));                   // 6 adjusted basis
    set(22, w(19) + w(20) + w(21));           // 9
    set(23, w(13) - w(22));                   // 10
    set(25, w(23) - w(24));                   // 12 gross profit
    set(26, not_below_zero(w(15) - w(22)));   // 13 debts above basis
    set(27, w(16) + w(26));                   // 14 contract price

    // Part II, this year's income; the ratio is used at full precision.
    double ratio = w(25) > 0 && w(27) > 0 ? w(25) / w(27) : 0;
    set(29, ratio);                           // 15 gross profit ratio
    set(33, w(30) + w(31) + w(32));           // 18
    set(36, rounded(w(33) * ratio));          // 20 taxable part
    set(38, w(36) - w(37));                   // 22

    // Part III, related party's second disposition.
    double smaller = w(55) < w(56) ? w(55) : w(56);
    set(57, not_below_zero(smaller));         // 28
    if (w(57) == 0) {
        for (int line : {58, 59, 60, 62}) set(line, 0);
    } else {
        set(58, w(33) + w(35));               // 29 payments to date
        set(59, not_below_zero(w(57) - w(58)));  // 30
        set(60, rounded(w(59) * ratio));      // 31
        set(62, w(60) - w(61));               // 33
    }

    for (int line : {16, 19, 22, 23, 25, 26, 27}) store_line(from_anchor, line);
    calc.decimal_places = 4;
    store_line(from_anchor, 29);
    calc.decimal_places = 0;
    // Line 61 is typed and stays as typed.
    for (int line : {33, 36, 38, 57, 58, 59, 60, 62}) store_line(from_anchor, line);
}

}  // namespace

void compute_form_6252() { compute_each_copy(last_copy, compute_sale); }
