// Form 4684, casualties and thefts, one copy per casualty (copies 1 to 20), each
// with up to four properties, columns A to D, in section A (personal use) and in
// section B (business and income-producing). Per property: a gain when the
// reimbursement is above the basis, otherwise a loss. Copy 1 nets the section A
// losses and gains of all copies against 10% of adjusted gross income for
// Schedule A line 43, and sums the section B summary entries of all copies for
// Form 4797 lines 17, 46 and 47 and a row of Schedule A's line 49 schedule.
// Nothing the preparer typed on Form 4797 or Schedule A is overwritten.
// Lines are the layout's line numbers of Form 4684; paper line labels in comments.
#include <string>

#include "compute/compute.h"
#include "compute/compute_state.h"
#include "compute/tax_year_1987.h"
#include "compute/value_access.h"
#include "forms/position.h"
#include "forms_compute/forms_compute.h"
#include "store/store.h"

namespace ty = tax_year_1987;

namespace {

constexpr int from_anchor = 1, from_head = 2;
constexpr int last_copy = 20;

double w(int line) { return working(line); }

void set(int line, double value) { set_working(line, value); }

double not_below_zero(double v) { return v < 0 ? 0 : v; }

double rounded(double v) {
    calc.accumulator = v;
    round_whole();
    return calc.accumulator;
}

// The lines of one property column k in section A or section B.
struct Section {
    int basis, reimbursement, gain, value_before, value_after, decrease, loss_base, loss;
};
constexpr Section section_a{11, 15, 22, 27, 32, 37, 42, 47};
constexpr Section section_b{79, 83, 91, 95, 99, 103, 107, 111};

// The section B summary entries (Part II, lines 29 and 33 to 34) that every copy
// may hold; copy 1 sums them.
constexpr int summary_first[] = {122, 137};
constexpr int summary_last[] = {128, 145};

// Section A losses after the 100 reduction and section A gains of all copies
// (lines 13 and 14), and the summary entries of all copies by line.
double total_losses = 0;
double total_gains = 0;
double summary_entries[146] = {};

// Computes the properties of one section and returns the total of their losses.
double compute_section(const Section& s) {
    double losses = 0;
    for (int k = 0; k < 4; ++k) {
        double gain = w(s.reimbursement + k) - w(s.basis + k);
        if (gain < 0) {
            set(s.gain + k, 0);
            set(s.decrease + k, w(s.value_before + k) - w(s.value_after + k));
            set(s.loss_base + k, w(s.decrease + k) < w(s.basis + k) ? w(s.decrease + k) : w(s.basis + k));
            // A reimbursement above the loss base leaves no loss, never a negative one.
            set(s.loss + k, not_below_zero(w(s.loss_base + k) - w(s.reimbursement + k)));
            losses += w(s.loss + k);
        } else {
            set(s.gain + k, gain);
            set(s.decrease + k, 0);
            set(s.loss_base + k, 0);
            set(s.loss + k, 0);
        }
    }
    return losses;
}

void compute_casualty() {
    load_lines(11, 145);

    set(52, compute_section(section_a));                        // 10 section A losses
    set(54, w(52) < ty::casualty_floor ? w(52) : ty::casualty_floor);  // 11
    set(56, not_below_zero(w(52) - w(54)));                     // 12
    total_losses += w(56);
    total_gains += w(22) + w(23) + w(24) + w(25);

    set(115, compute_section(section_b));                       // 28 section B losses

    for (int i = 0; i < 2; ++i)
        for (int line = summary_first[i]; line <= summary_last[i]; ++line) summary_entries[line] += w(line);

    for (int line = 22; line <= 25; ++line) store_line(from_anchor, line);
    for (int line = 37; line <= 40; ++line) store_line(from_anchor, line);
    for (int line = 42; line <= 45; ++line) store_line(from_anchor, line);
    for (int line = 47; line <= 50; ++line) store_line(from_anchor, line);
    for (int line : {52, 54, 56}) store_line(from_anchor, line);
    for (int line = 91; line <= 94; ++line) store_line(from_anchor, line);
    for (int line = 103; line <= 115; ++line) store_line(from_anchor, line);
}

const char* const schedule_a_row_text = "From Form 4684";

// The row (sub-line) of Schedule A's line 116/117 detail schedule described as this
// form's own, or 0 when there is none.
int own_schedule_a_row() {
    pos.cur_form = 2;
    pos.cur_multiple = 1;
    pos.cur_line = 116;
    pos.cur_subline = 1;
    for (Cell* c = find_forward(store.cell_head); c && c->form == 2 && c->multiple == 1 && c->line == 116 &&
                                                  c->subline < detail_total_subline;
         c = c->next)
        if (c->text == schedule_a_row_text) return c->subline;
    return 0;
}

// The first row of that schedule with neither a description nor an amount, or 0
// when all rows are taken.
int free_schedule_a_row() {
    bool taken[detail_total_subline] = {};
    for (int line : {116, 117}) {
        pos.cur_line = line;
        pos.cur_subline = 1;
        for (Cell* c = find_forward(store.cell_head); c && c->form == 2 && c->multiple == 1 && c->line == line &&
                                                      c->subline < detail_total_subline;
             c = c->next)
            if (c->subline >= 1) taken[c->subline] = true;
    }
    for (int s = 1; s < detail_total_subline; ++s)
        if (!taken[s]) return s;
    return 0;
}

// Writes this form's amount into its own row of the Schedule A schedule: the row
// found by its description is updated in place, a new row takes the first free
// sub-line, and an amount of 0 removes the row. The preparer's rows are left alone.
void post_schedule_a_row(double amount) {
    const int form = pos.cur_form, multiple = pos.cur_multiple;
    int row = own_schedule_a_row();
    if (amount != 0 && row == 0) row = free_schedule_a_row();
    if (row != 0) {
        pos.cur_form = 2;
        pos.cur_multiple = 1;
        pos.cur_subline = row;
        store_text(from_head, 116, amount != 0 ? schedule_a_row_text : nullptr);
        pos.cur_line = 117;
        store_value(0, amount);
    }
    pos.cur_form = form;
    pos.cur_multiple = multiple;
    pos.cur_line = 1;
    pos.cur_subline = 1;
    find_form_anchor();
}

// The text of a line of copy 1 of Form 4797, or null when it has no cell.
const std::string* form_4797_text(int line) {
    pos.cur_form = 22;
    pos.cur_multiple = 1;
    pos.cur_line = line;
    pos.cur_subline = 1;
    Cell* c = find_forward(store.cell_head);
    return cell_at_current_key(c) ? &c->text : nullptr;
}

// Writes a Form 4797 line that the preparer may also type: only when it has no
// cell or still holds what this form wrote there at its last computation
// (`previous`, 0 for nothing written).
void post_to_form_4797(int line, double amount, double previous) {
    const int form = pos.cur_form, multiple = pos.cur_multiple;
    const std::string* text = form_4797_text(line);
    bool ours = !text || (previous != 0 && *text == amount_to_text(previous));
    pos.cur_form = form;
    pos.cur_multiple = multiple;
    if (ours) carry_to_form(22, line, amount);
}

// Reads a line of the current copy, searching from the anchor.
double stored(int line) {
    read_line(from_anchor, line);
    return calc.accumulator;
}

void compute_summary(double income_base) {
    pos.cur_multiple = 1;
    pos.cur_line = 1;
    pos.cur_subline = 1;
    find_form_anchor();

    // What the last computation sent to Form 4797, from the lines it came from,
    // before they are stored again.
    double previous_net = stored(133) + stored(152);
    double previous_line_38 = stored(155);

    // Section A, lines 13 to 18.
    set(57, total_losses);
    set(58, total_gains);
    if (w(58) > w(57)) {
        set(61, w(58) - w(57));  // 15 net gain
        for (int line : {62, 63, 66}) set(line, 0);
    } else {
        set(61, 0);
        set(62, w(57) - w(58));                                          // 16 net loss
        set(63, rounded(ty::casualty_income_share * income_base));       // 17
        set(66, not_below_zero(w(62) - w(63)));                          // 18 deductible loss
    }

    // Section B, Part II, on the summary entries of all copies.
    for (int i = 0; i < 2; ++i)
        for (int line = summary_first[i]; line <= summary_last[i]; ++line) set(line, summary_entries[line]);
    set(129, w(122) + w(126));        // 30 (b)(i)
    set(130, w(123) + w(127));        // 30 (b)(ii)
    set(135, w(130));                 // 32
    set(131, w(124) + w(128));        // 30 (c)
    set(133, w(131) - w(129));        // 31
    set(146, w(139) + w(143));        // 35 (b)(i)
    set(147, w(140) + w(144));        // 35 (b)(ii)
    set(153, w(147));                 // 37b
    set(148, w(137) + w(141) + w(145));  // 35 (c)
    set(149, w(146) + w(147));        // 36
    if (w(149) > w(148)) {
        set(152, w(148) - w(146));    // 37a
        set(155, 0);
    } else {
        set(152, 0);
        set(153, 0);
        set(155, w(148) - w(149));    // 38
    }

    for (int line : {57, 58, 61, 62, 63, 66, 129, 130, 131, 133, 135, 146, 147, 148, 149, 152, 153, 155})
        store_line(from_anchor, line);

    carry_to_form(2, 43, w(66));  // Schedule A line 18
    post_schedule_a_row(w(153) + w(135));
    post_to_form_4797(17, w(155), previous_line_38);
    double net = w(152) + w(133);
    post_to_form_4797(46, net < 0 ? -net : 0, previous_net < 0 ? -previous_net : 0);
    post_to_form_4797(47, net >= 0 ? net : 0, previous_net >= 0 ? previous_net : 0);
}

}  // namespace

void compute_form_4684() {
    total_losses = 0;
    total_gains = 0;
    for (double& e : summary_entries) e = 0;

    // Income base: adjusted gross income, 0 when negative.
    const int form = pos.cur_form;
    pos.cur_form = 1;
    read_line(from_head, 115);
    double income_base = not_below_zero(calc.accumulator);
    pos.cur_form = form;

    compute_each_copy(last_copy, compute_casualty);
    compute_summary(income_base);
}
