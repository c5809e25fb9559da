// Form 4797 (1987), sales of business property. Every copy holds up to four
// properties, A to D, in Part III: adjusted basis, gain and the recapture of each
// class of property. The gain after recapture and the recapture of all copies
// reach Parts I and II of copy 1, which total their detail schedules, split the
// net gain of Part I between ordinary and capital treatment, and send the
// ordinary gain or loss to Form 1040 and the gain given capital treatment (line
// 8) to Schedule D. The lines are named in forms/lines/form_4797.h.
#include "compute/line_names.h"
#include "forms_compute/forms_compute.h"

using namespace form_4797;

namespace {

// Part III by property, A to D.
constexpr Line line_20[] = {line_20_a, line_20_b, line_20_c, line_20_d};
constexpr Line line_21[] = {line_21_a, line_21_b, line_21_c, line_21_d};
constexpr Line line_22[] = {line_22_a, line_22_b, line_22_c, line_22_d};
constexpr Line line_23[] = {line_23_a, line_23_b, line_23_c, line_23_d};
constexpr Line line_24[] = {line_24_a, line_24_b, line_24_c, line_24_d};
constexpr Line line_25a[] = {line_25a_a, line_25a_b, line_25a_c, line_25a_d};
constexpr Line line_25b[] = {line_25b_a, line_25b_b, line_25b_c, line_25b_d};
constexpr Line line_26a[] = {line_26a_a, line_26a_b, line_26a_c, line_26a_d};
constexpr Line line_26b[] = {line_26b_a, line_26b_b, line_26b_c, line_26b_d};
constexpr Line line_26c[] = {line_26c_a, line_26c_b, line_26c_c, line_26c_d};
constexpr Line line_26d[] = {line_26d_a, line_26d_b, line_26d_c, line_26d_d};
constexpr Line line_26e[] = {line_26e_a, line_26e_b, line_26e_c, line_26e_d};
constexpr Line line_26f[] = {line_26f_a, line_26f_b, line_26f_c, line_26f_d};
constexpr Line line_26g[] = {line_26g_a, line_26g_b, line_26g_c, line_26g_d};
constexpr Line line_27a[] = {line_27a_a, line_27a_b, line_27a_c, line_27a_d};
constexpr Line line_27b[] = {line_27b_a, line_27b_b, line_27b_c, line_27b_d};
constexpr Line line_27c[] = {line_27c_a, line_27c_b, line_27c_c, line_27c_d};
constexpr Line line_28a[] = {line_28a_a, line_28a_b, line_28a_c, line_28a_d};
constexpr Line line_28b[] = {line_28b_a, line_28b_b, line_28b_c, line_28b_d};
constexpr Line line_29a[] = {line_29a_a, line_29a_b, line_29a_c, line_29a_d};
constexpr Line line_29b[] = {line_29b_a, line_29b_b, line_29b_c, line_29b_d};

// A recapture amount: the amount its class names, at most the property's gain and
// never negative, so a property sold at a loss recaptures nothing.
Amount recapture(const Amount& amount, const Amount& gain) { return not_below_zero(smaller(amount, gain)); }

void compute_property(int k) {
    line_23[k] = not_below_zero(line_21[k] - line_22[k]);  // adjusted basis
    line_24[k] = line_20[k] - line_23[k];                  // total gain

    // Section 1245 property.
    line_25b[k] = line_25a[k] > 0 ? recapture(line_25a[k], line_24[k]) : Amount(0);

    // Section 1250 property, when line 26a or 26d is filled; otherwise line 26c
    // keeps what was typed.
    if (line_26a[k] > 0 || line_26d[k] > 0) {
        line_26c[k] = not_below_zero(line_26a[k] - line_26b[k]);
        line_26g[k] = line_24[k] > 0 ? not_below_zero(line_26b[k] + line_26e[k] + line_26f[k]) : Amount(0);
    } else {
        remove(line_26g[k]);
    }

    line_27c[k] = line_27a[k] > 0 ? recapture(line_27b[k], line_24[k]) : Amount(0);  // section 1251
    line_28b[k] = line_28a[k] > 0 ? recapture(line_28a[k], line_24[k]) : Amount(0);  // section 1252
    line_29b[k] = line_29a[k] > 0 ? recapture(line_29a[k], line_24[k]) : Amount(0);  // section 1254
}

}  // namespace

// Part III of one copy.
void compute_form_4797() {
    section(line_20_a, line_29b_d);
    for (int k = 0; k < 4; ++k) compute_property(k);

    line_30 = line_24_a + line_24_b + line_24_c + line_24_d;
    Amount recaptured = 0;
    for (int k = 0; k < 4; ++k) recaptured = recaptured + line_25b[k] + line_26g[k] + line_27c[k] + line_28b[k] + line_29b[k];
    line_31 = recaptured;
    line_32 = not_below_zero(line_30 - line_31);
}

// Parts I, II and IV, on copy 1.
void form_4797_summary() {
    section(line_1_d, line_18a);

    line_1_d = total(part_1_sales);
    line_1_e = total(part_1_depreciation);
    line_1_f = total(part_1_cost);
    line_1_g = total(part_1_loss);
    line_1_h = total(part_1_gain);
    line_9_d = total(part_2_sales);
    line_9_e = total(part_2_depreciation);
    line_9_f = total(part_2_cost);
    line_9_g = total(part_2_loss);
    line_9_h = total(part_2_gain);

    // Part I.
    line_4 = total_of_copies(line_32);  // Part III of all copies
    line_5_g = line_1_g;
    line_5_h = line_1_h + line_2 + line_3 + line_4;
    line_6 = line_5_h - line_5_g;
    if (line_6 > 0) {
        remove(line_10);
        line_8 = line_6 - line_7;
        if (line_8 > 0) {
            line_11 = line_7;
        } else {
            remove(line_8);
            line_11 = line_6;
        }
    } else {
        remove(line_11);
        remove(line_8);
        line_10 = -line_6;
    }

    // Part II.
    line_12 = total_of_copies(line_31);
    line_16_g = line_9_g + line_10 + line_13_g;
    line_16_h = line_9_h + line_11 + line_12 + line_13_h + line_14 + line_15;
    line_17 = line_16_h - line_16_g;
    line_18b = line_17 - line_18a;

    // Part IV.
    section(line_33_a, line_34_b);
    line_35_a = line_33_a - line_34_a;
    line_35_b = line_33_b - line_34_b;

    form_1040::line_15 = line_18b;
    schedule_d::line_14 = line_8;
}
