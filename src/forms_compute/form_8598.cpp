// Form 8598: deductible home mortgage interest. When the average balance of the
// mortgages is above the limit, only the limit's share of the interest is
// deductible (Part I). Part II, when asked for, carries the limit through up to
// three mortgages taken out at different times, oldest first, and splits each
// mortgage's interest into its deductible and nondeductible parts.
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;

namespace {

// Part II: the lines of one row for columns (a), (b) and (c).
struct Row {
    int a, b, c;
    int at(int column) const { return column == 0 ? a : column == 1 ? b : c; }
};
constexpr Row balance{33, 34, 35}, limit{37, 38, 39}, additions{42, 43, 44},
    additions_brought_forward{0, 47, 48}, total_additions{49, 50, 51}, total_limit{52, 53, 54},
    within_limit{57, 58, 59}, used_brought_forward{0, 0, 63}, used_by_column_before{0, 66, 67},
    total_used{0, 70, 71}, remaining{73, 74, 75}, interest_paid{78, 79, 80}, ratio{87, 88, 89},
    deductible{91, 92, 93}, nondeductible{95, 96, 97};
constexpr int total_deductible = 99, total_nondeductible = 102;

// The computed lines of Part II, in the order they are stored.
constexpr int part_2_computed[] = {37, 38, 39, 47, 48, 49, 50, 51, 52, 53, 54, 63, 66, 67,
                                   70, 71, 73, 74, 75, 87, 88, 89, 91, 92, 93, 95, 96, 97,
                                   99, 102};

double share(double part, double whole) { return part > 0 && whole > 0 ? part / whole : 0; }

void clear_part_2() {
    for (int line : part_2_computed) set(line, 0);
}

void compute_column(int c) {
    set(limit.at(c), w(10));
    if (c == 1) set(additions_brought_forward.at(c), w(total_additions.a));
    if (c == 2) set(additions_brought_forward.at(c), w(total_additions.b));
    set(total_additions.at(c),
        w(additions.at(c)) + (c == 0 ? 0 : w(additions_brought_forward.at(c))));
    set(total_limit.at(c), w(limit.at(c)) + w(total_additions.at(c)));
    if (c == 2) set(used_brought_forward.c, w(total_used.b));
    if (c > 0) {
        double older_balance = w(balance.at(c - 1)), older_remaining = w(remaining.at(c - 1));
        set(used_by_column_before.at(c), older_balance <= older_remaining ? older_balance : older_remaining);
        set(total_used.at(c), w(used_by_column_before.at(c)) + (c == 2 ? w(used_brought_forward.c) : 0));
        set(remaining.at(c), w(within_limit.at(c)) - w(total_used.at(c)));
    } else {
        set(remaining.a, w(within_limit.a));
    }
    set(ratio.at(c), share(w(remaining.at(c)), w(balance.at(c))));
    set(deductible.at(c), w(ratio.at(c)) * w(interest_paid.at(c)));
    set(nondeductible.at(c), w(interest_paid.at(c)) - w(deductible.at(c)));
}

}  // namespace

void compute_form_8598() {
    load_lines(5, 9);
    load_lines(17, 17);
    bool part_2_wanted = false;
    for (int line = 29; line <= 35; ++line) part_2_wanted = part_2_wanted || line_exists(from_anchor, line);
    load_lines(33, 35);
    load_lines(42, 44);
    load_lines(57, 59);
    load_lines(78, 80);

    // Part I.
    set(10, w(7) > w(9) ? w(7) : w(9));
    clear_part_2();
    if (w(10) >= w(5)) {
        set(19, 0);
        set(22, 0);
        set(25, 0);
    } else {
        if (w(17) > 0) {
            set(19, share(w(10), w(5)));
            set(22, rounded(w(17) * w(19)));
            set(25, w(17) - w(22));
        } else {
            set(19, 0);
            set(22, 0);
            set(25, 0);
        }
        // Part II: column (a) always; (b) and (c) when they have a balance.
        if (part_2_wanted) {
            compute_column(0);
            if (w(balance.b) > 0) compute_column(1);
            if (w(balance.c) > 0) compute_column(2);
            set(total_deductible, w(deductible.a) + w(deductible.b) + w(deductible.c));
            set(total_nondeductible, w(nondeductible.a) + w(nondeductible.b) + w(nondeductible.c));
        }
    }

    keep(10);
    keep_with_decimals(19, 2);
    keep(22);
    keep(25);
    for (int line : part_2_computed) {
        if (line == 87 || line == 88 || line == 89) keep_with_decimals(line, 2);
        else keep(line);
    }
}
