// Form 4255 (1987): recapture of investment credit. Each copy holds up to five
// properties, columns A to E; for each, the original qualified investment, the
// original credit and the tentative recapture tax follow from its basis and three
// rates. Copy 1 adds the recapture of every copy, and the total increase in tax
// goes to Form 1040 line 50. The lines are named in forms/lines/form_4255.h.
#include "compute/line_names.h"
#include "forms_compute/forms_compute.h"

using namespace form_4255;

namespace {

constexpr int columns = 5;
constexpr Line line_1[columns] = {line_1_a, line_1_b, line_1_c, line_1_d, line_1_e};
constexpr Line line_3[columns] = {line_3_a, line_3_b, line_3_c, line_3_d, line_3_e};
constexpr Line line_5[columns] = {line_5_a, line_5_b, line_5_c, line_5_d, line_5_e};
constexpr Line line_6[columns] = {line_6_a, line_6_b, line_6_c, line_6_d, line_6_e};
constexpr Line line_7[columns] = {line_7_a, line_7_b, line_7_c, line_7_d, line_7_e};
constexpr Line line_10[columns] = {line_10_a, line_10_b, line_10_c, line_10_d, line_10_e};
constexpr Line line_11[columns] = {line_11_a, line_11_b, line_11_c, line_11_d, line_11_e};

// A rate is typed as a percentage (above 1: 10 is 10%) or as a fraction (1 or
// less: .10 is 10%, 1 is 100%).
Amount rate(const Line& typed) { return typed > 1 ? typed / figure(100, "percent") : Amount(typed); }

}  // namespace

// Part I, the properties of one copy.
void compute_form_4255_properties() {
    section(line_1_a, line_10_e);
    for (int k = 0; k < columns; ++k) {
        line_6[k] = rounded(line_3[k] * rate(line_5[k]));
        line_7[k] = rounded(line_6[k] * rate(line_1[k]));
        line_11[k] = rounded(line_7[k] * rate(line_10[k]));
    }
}

// Part II, on copy 1: the recapture of all copies.
void compute_form_4255_total() {
    section(line_12, line_16);
    line_12 = total_of_copies(line_11_a) + total_of_copies(line_11_b) + total_of_copies(line_11_c) +
              total_of_copies(line_11_d) + total_of_copies(line_11_e);
    line_14 = line_12 + line_13;
    line_16 = line_14 - line_15;

    form_1040::line_50 = line_16;
}
