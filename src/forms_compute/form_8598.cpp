// Form 8598 (1987): computation of deductible home mortgage interest. When the
// average balance of the mortgages is above the limit, only the limit's share of
// the interest is deductible (Part I). Part II, when asked for, carries the limit
// through up to three mortgages taken out at different times, oldest first in
// column (a), and splits each mortgage's interest into its deductible and
// nondeductible parts. The lines are named in forms/lines/form_8598.h.
#include "compute/line_names.h"
#include "forms_compute/forms_compute.h"

using namespace form_8598;

namespace {

// A ratio of two amounts when both are above 0, else 0.
Amount share(const Amount& part, const Amount& whole) {
    return part > 0 && whole > 0 ? part / whole : Amount(0);
}

// The computed lines of Part II, in the order of the form.
constexpr Line part_2_computed[] = {line_12a, line_12b, line_12c, line_14b, line_14c, line_15a, line_15b, line_15c,
                                    line_16a, line_16b, line_16c, line_18c, line_19b, line_19c, line_20b, line_20c,
                                    line_21a, line_21b, line_21c, line_23a, line_23b, line_23c, line_24a, line_24b,
                                    line_24c, line_25a, line_25b, line_25c, line_26,  line_27};

void remove_part_2() {
    for (const Line& line : part_2_computed) remove(line);
}

// Column (a): the oldest mortgage has the whole limit.
void column_a() {
    line_12a = line_4;
    line_15a = line_13a;
    line_16a = line_12a + line_15a;
    line_21a = line_17a;
    line_23a = ratio(share(line_21a, line_11a), 2);
    line_24a = line_23a * line_22a;
    line_25a = line_22a - line_24a;
}

// Column (b): the limit less what the mortgage of column (a) used.
void column_b() {
    line_12b = line_4;
    line_14b = line_15a;
    line_15b = line_13b + line_14b;
    line_16b = line_12b + line_15b;
    line_19b = smaller(line_11a, line_21a);
    line_20b = line_19b;
    line_21b = line_17b - line_20b;
    line_23b = ratio(share(line_21b, line_11b), 2);
    line_24b = line_23b * line_22b;
    line_25b = line_22b - line_24b;
}

// Column (c): the limit less what the mortgages of columns (a) and (b) used.
void column_c() {
    line_12c = line_4;
    line_14c = line_15b;
    line_15c = line_13c + line_14c;
    line_16c = line_12c + line_15c;
    line_18c = line_20b;
    line_19c = smaller(line_11b, line_21b);
    line_20c = line_19c + line_18c;
    line_21c = line_17c - line_20c;
    line_23c = ratio(share(line_21c, line_11c), 2);
    line_24c = line_23c * line_22c;
    line_25c = line_22c - line_24c;
}

}  // namespace

void compute_form_8598() {
    section(line_1, line_27);
    bool part_2_asked_for = false;
    for (const Line& entry : {line_9, line_10a, line_10b, line_10c, line_11a, line_11b, line_11c})
        part_2_asked_for = part_2_asked_for || marked(entry);

    // Part I.
    line_4 = larger(line_3, line_2);
    if (line_4 >= line_1) {
        // All of the interest is deductible.
        remove(line_6);
        remove(line_7);
        remove(line_8);
        remove_part_2();
        return;
    }
    if (line_5 > 0) {
        line_6 = ratio(share(line_4, line_1), 2);
        line_7 = rounded(line_5 * line_6);
        line_8 = line_5 - line_7;
    } else {
        remove(line_6);
        remove(line_7);
        remove(line_8);
    }

    // Part II.
    remove_part_2();
    if (!part_2_asked_for) return;
    column_a();
    if (line_11b > 0) column_b();
    if (line_11c > 0) column_c();
    line_26 = line_24a + line_24b + line_24c;
    line_27 = line_25a + line_25b + line_25c;
}
