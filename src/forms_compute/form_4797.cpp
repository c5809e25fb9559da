// Form 4797, sales of business property. Every copy (1 to 99) holds up to four
// properties, columns A to D, in Part III: adjusted basis, gain and the recapture
// of each class of property. The gain left after recapture and the recapture of
// all copies reach Parts I and II of copy 1, which total their detail schedules,
// split the net gain of Part I into ordinary and capital treatment, and send the
// ordinary gain or loss to Form 1040 line 94 and the capital part (Part I line 8)
// to Schedule D line 57.
// Lines are the layout's line numbers of Form 4797; paper line labels in comments.
#include "compute/compute.h"
#include "compute/compute_state.h"
#include "compute/value_access.h"
#include "forms/position.h"
#include "forms_compute/forms_compute.h"
#include "store/store.h"

namespace {

constexpr int from_anchor = 1;
constexpr int last_copy = 99;

double w(int line) { return working(line); }

void set(int line, double value) { set_working(line, value); }

double not_below_zero(double v) { return v < 0 ? 0 : v; }

// A recapture amount: the amount the class names, at most the property's gain,
// never negative (a property sold at a loss recaptures nothing).
double recapture(double amount, double gain) { return not_below_zero(amount < gain ? amount : gain); }

// Gain after recapture and recapture of all copies, for Part I line 4 and Part II
// line 12 of copy 1.
double total_gain_after_recapture = 0;
double total_recapture = 0;

// Part III of one copy; k is the property column (0 for A to 3 for D).
void compute_property(int k) {
    set(89 + k, not_below_zero(w(81 + k) - w(85 + k)));  // 23 adjusted basis
    set(93 + k, w(77 + k) - w(89 + k));                  // 24 total gain
    double gain = w(93 + k);

    // 25 section 1245 property.
    set(102 + k, w(98 + k) > 0 ? recapture(w(98 + k), gain) : 0);  // 25b

    // 26 section 1250 property, opened by line 26a or 26d.
    if (w(108 + k) > 0 || w(122 + k) > 0) {
        set(118 + k, not_below_zero(w(108 + k) - w(113 + k)));  // 26c
        double g = w(113 + k) + w(127 + k) + w(131 + k);        // 26b + 26e + 26f
        set(135 + k, gain > 0 ? not_below_zero(g) : 0);         // 26g
    } else {
        set(135 + k, 0);
    }

    set(148 + k, w(140 + k) > 0 ? recapture(w(144 + k), gain) : 0);  // 27c section 1251
    set(158 + k, w(154 + k) > 0 ? recapture(w(154 + k), gain) : 0);  // 28b section 1252
    set(168 + k, w(164 + k) > 0 ? recapture(w(164 + k), gain) : 0);  // 29b section 1254
}

void compute_part_3() {
    load_lines(77, 171);
    for (int k = 0; k < 4; ++k) compute_property(k);

    set(173, w(93) + w(94) + w(95) + w(96));  // 30 total gains
    double recaptured = 0;                      // 31 total recapture
    for (int first : {102, 135, 148, 158, 168})
        for (int k = 0; k < 4; ++k) recaptured += w(first + k);
    set(175, recaptured);
    set(177, not_below_zero(w(173) - w(175)));  // 32
    total_gain_after_recapture += w(177);
    total_recapture += w(175);

    for (int line = 89; line <= 96; ++line) store_line(from_anchor, line);
    for (int line = 102; line <= 105; ++line) store_line(from_anchor, line);
    // Line 26c of a property whose section 1250 lines are blank keeps what was typed.
    for (int k = 0; k < 4; ++k)
        if (w(108 + k) > 0 || w(122 + k) > 0) store_line(from_anchor, 118 + k);
    for (int first : {135, 148, 158, 168})
        for (int k = 0; k < 4; ++k) store_line(from_anchor, first + k);
    for (int line : {173, 175, 177}) store_line(from_anchor, line);
}

// Parts I, II and IV, on copy 1.
void compute_parts_1_2_4() {
    pos.cur_multiple = 1;
    pos.cur_line = 1;
    pos.cur_subline = 1;
    find_form_anchor();
    load_lines(17, 18);
    load_lines(27, 27);
    load_lines(46, 56);
    load_lines(187, 190);

    // Part I, property held more than 6 months: totals of its detail schedule.
    for (int k = 0; k < 5; ++k) total_items(from_anchor, 203 + k);  // 1 (d) to (h)
    for (int k = 0; k < 5; ++k) set(12 + k, w(203 + k));
    // Part II, ordinary gains and losses: totals of its detail schedule.
    for (int k = 0; k < 5; ++k) total_items(from_anchor, 223 + k);  // 9 (d) to (h)
    for (int k = 0; k < 5; ++k) set(38 + k, w(223 + k));

    set(19, total_gain_after_recapture);  // 4
    set(45, total_recapture);             // 12
    set(20, w(15));                        // 5 (g)
    set(21, w(16) + w(17) + w(18) + w(19));  // 5 (h)
    set(23, w(21) - w(20));                // 6 gain or loss

    if (w(23) > 0) {
        set(43, 0);
        set(28, w(23) - w(27));            // 8 capital part
        if (w(28) > 0) {
            set(44, w(27));                // 11 recaptured 1231 losses
        } else {
            set(28, 0);
            set(44, w(23));
        }
    } else {
        set(44, 0);
        set(28, 0);
        set(43, -w(23));                   // 10 loss from line 6
    }

    set(51, w(41) + w(43) + w(46));                                // 16 (g)
    set(52, w(42) + w(44) + w(45) + w(47) + w(48) + w(50));        // 16 (h)
    set(53, w(52) - w(51));                                        // 17
    set(57, w(53) - w(56));                                        // 18b
    set(191, w(187) - w(189));                                     // 35 (a)
    set(192, w(188) - w(190));                                     // 35 (b)

    for (int line = 12; line <= 16; ++line) store_line(from_anchor, line);
    for (int line : {19, 20, 21, 23, 28}) store_line(from_anchor, line);
    for (int line = 38; line <= 45; ++line) store_line(from_anchor, line);
    for (int line : {51, 52, 53, 57, 191, 192}) store_line(from_anchor, line);

    carry_to_form(1, 94, w(57));  // Form 1040 line 14
    carry_to_form(5, 57, w(28));  // Schedule D, gain from Form 4797
}

}  // namespace

void compute_form_4797() {
    total_gain_after_recapture = 0;
    total_recapture = 0;
    compute_each_copy(last_copy, compute_part_3);
    compute_parts_1_2_4();
}
