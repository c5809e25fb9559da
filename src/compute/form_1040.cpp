// Form 1040: exemptions, income, adjusted gross income, deductions, taxable
// income, tax, credits, other taxes, payments and the refund or amount owed.
// Lines are the layout's line numbers of Form 1040; the detail schedules keep
// their columns on lines 301 to 307.
#include "compute/form_1040.h"

#include <cmath>

#include "compute/compute_state.h"
#include "compute/tax_year_1987.h"
#include "compute/value_access.h"
#include "forms/position.h"
#include "store/store.h"

namespace ty = tax_year_1987;

namespace {

constexpr int from_cursor = 0, from_anchor = 1, from_head = 2;

double w(int line) { return working(line); }

// Sets a line's working value and stores it.
void put(int line, double value) {
    set_working(line, value);
    store_line(from_anchor, line);
}

// Puts "X" on a box line, or removes it.
void mark(int line, bool on) { store_text(from_anchor, line, on ? "X" : nullptr); }

void remove_line(int line) { put(line, 0); }

// Moves the anchor to a line of Form 1040, searching from the head, so that the part
// that follows loads and stores from there.
void anchor_at(int line) {
    pos.cur_form = 1;
    pos.cur_multiple = 1;
    pos.cur_line = line;
    pos.cur_subline = 1;
    store.form_anchor = store.cell_cursor = find_forward(store.cell_head);
}

double not_below_zero(double v) { return v < 0 ? 0 : v; }

}  // namespace

void tax_on_amount() {
    double amount = calc.accumulator;
    if (amount < ty::tax_table_limit) {
        bool narrow = false;
        for (const auto& b : ty::narrow_brackets) {
            if (amount < b.below) {
                amount = b.midpoint;
                narrow = true;
                break;
            }
        }
        if (!narrow) {
            double step = amount < ty::small_step_limit ? ty::small_step : ty::large_step;
            calc.accumulator = amount / step;
            truncate_whole();
            amount = calc.accumulator * step + step / 2;
        }
    }
    const ty::RateBracket* schedule = ty::rate_schedules[calc.filing_status & 3];
    const ty::RateBracket* bracket = &schedule[0];
    for (int b = ty::bracket_count - 1; b >= 0; --b) {
        if (schedule[b].threshold < amount) {
            bracket = &schedule[b];
            break;
        }
    }
    calc.accumulator = (amount - bracket->threshold) * bracket->rate_percent / 100 + bracket->base;
    round_whole();
}

double standard_deduction(int status, int boxes) {
    if (status < 0 || status >= ty::status_count) status = ty::status_joint;
    double sd = boxes >= 0 && boxes <= ty::max_age_blind_boxes ? ty::standard_deductions[status][boxes] : 0;
    return sd != 0 ? sd : ty::standard_deductions[status][0];
}

double dependant_standard_deduction(double table_deduction, int boxes) {
    // Earned income: wages, business income and farm income.
    double earned = 0;
    read_line(from_head, 86);
    earned += calc.accumulator;
    read_line(from_cursor, 92);
    earned += calc.accumulator;
    read_line(from_cursor, 98);
    earned += calc.accumulator;

    double x = earned < ty::dependant_floor ? ty::dependant_floor : earned;
    if (x > table_deduction) x = table_deduction;
    bool unmarried = calc.filing_status == ty::status_single ||
                     calc.filing_status == ty::status_head_of_household;
    x += boxes * (unmarried ? ty::dependant_box_amount_unmarried : ty::dependant_box_amount_married);
    x = std::trunc(x);
    return table_deduction < x ? table_deduction : x;
}

void form_1040_page_1() {
    anchor_at(1);
    load_lines(34, 113);

    // Exemptions.
    int boxes = line_exists(from_anchor, 31) + line_exists(from_cursor, 32);
    store_count(boxes, from_anchor, 29);
    put(84, boxes + w(34) + w(48) + w(61) + w(74));
    put(134, w(84) * ty::exemption_amount);

    // Wages and withholding from the wage detail, other income from its detail.
    set_working(86, total_items(from_anchor, 303));
    set_working(170, total_items(from_anchor, 304));
    total_items(from_anchor, 305);
    set_working(103, total_items(from_anchor, 307));
    store_line(from_anchor, 86);
    store_line(from_anchor, 103);

    // Total income: lines 88 and 95 are shown but not added.
    put(104, sum_lines(86, 99) + w(101) + w(103) - w(88) - w(95));
    put(114, sum_lines(105, 110) + w(113));
    put(115, w(104) - w(114));
    put(116, w(104) - w(114));
    store_line(from_anchor, 170);
}

void form_1040_taxable_income() {
    anchor_at(116);
    load_lines(116, 135);

    int boxes = line_exists(from_anchor, 117) + line_exists(from_cursor, 118) +
                line_exists(from_cursor, 119) + line_exists(from_cursor, 120);
    store_count(boxes, from_anchor, 122);

    double sd = 0;
    if (!line_exists(from_anchor, 126)) {
        sd = standard_deduction(calc.filing_status, boxes);
        if (line_exists(from_anchor, 123)) sd = dependant_standard_deduction(sd, boxes);
    }
    if (sd <= w(129)) {
        remove_line(131);
    } else {
        remove_line(129);
        calc.accumulator = sd;
        truncate_whole();
        put(131, calc.accumulator);
    }

    put(133, w(116) - w(129) - w(131));
    put(135, not_below_zero(w(133) - w(134)));
}

void form_1040_tax() {
    anchor_at(135);
    load_lines(135, 145);

    bool table = w(135) < ty::tax_table_limit;
    mark(139, table);
    mark(140, !table);

    calc.accumulator = w(135);
    tax_on_amount();
    set_working(143, calc.accumulator);
    double tax = w(143);

    // The Schedule D maximum-rate tax replaces a larger regular tax.
    if (w(141) > 0) {
        if (w(141) < w(143)) {
            tax = w(141);
            mark(139, false);
            mark(140, false);
        } else {
            remove_line(141);
        }
    }
    // The Form 8615 tax replaces a smaller one.
    if (w(142) > 0) {
        if (w(142) > tax) {
            tax = w(142);
            mark(139, false);
            mark(140, false);
            remove_line(141);
        } else {
            remove_line(142);
        }
    }

    put(143, tax);
    put(146, w(144) + w(145));
    put(147, w(143) + w(146));
}

void form_1040_credits() {
    // Line 147 is the working value the tax part left, fraction and all; it is not
    // read back from its (whole-dollar) cell.
    anchor_at(148);
    load_lines(148, 160);

    put(151, w(148) + w(150));
    put(152, not_below_zero(w(147) - w(151)));
    put(161, w(154) + w(155) + w(157) + w(158) + w(159) + w(160));
    put(162, w(161) + w(153));
    put(163, not_below_zero(w(152) - w(162)));
}

void form_1040_other_taxes() {
    anchor_at(163);
    load_lines(163, 180);

    put(169, sum_lines(163, 168));
    put(177, sum_lines(170, 176));

    double balance = w(169) - w(177);
    if (balance > 0) {
        remove_line(178);
        remove_line(179);
        remove_line(180);
        put(182, balance);
    } else if (balance < 0) {
        put(178, -balance);
        put(179, w(178) - w(180));
        remove_line(182);
    } else {
        remove_line(178);
        remove_line(179);
        remove_line(180);
        store_text(from_anchor, 182, "None");
    }
}

void form_1040_part(int n) {
    switch (n) {
    case 2: form_1040_page_1(); break;
    case 3: form_1040_taxable_income(); break;
    case 4: form_1040_tax(); break;
    case 5: form_1040_credits(); break;
    case 6: form_1040_other_taxes(); break;
    default: break;
    }
}

const char* form_1040_part_name(int n) {
    switch (n) {
    case 2: return "page 1";
    case 3: return "taxable income";
    case 4: return "tax";
    case 5: return "credits";
    case 6: return "other taxes";
    default: return "";
    }
}

void compute_form_1040() {
    for (int part = 2; part <= 6; ++part) form_1040_part(part);
}
