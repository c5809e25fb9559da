// Form 4868, application for an automatic extension of time to file: the heading
// repeated from Form 1040, the total tax and the tax withheld from Form 1040, the
// payments typed here and the balance due ("None" when nothing is due).
// Lines are the layout's line numbers of Form 4868; Form 1040 is read at the same
// multiple.
#include <iterator>
#include <optional>
#include <string>

#include "compute/compute_state.h"
#include "compute/value_access.h"
#include "forms/position.h"
#include "forms_compute/forms_compute.h"
#include "store/store.h"

namespace {

constexpr int from_cursor = 0, from_anchor = 1, from_head = 2;

double w(int line) { return working(line); }

void put(int line, double value) {
    set_working(line, value);
    store_line(from_anchor, line);
}

// Form 1040 heading lines and the Form 4868 lines that repeat them.
struct HeadingCopy {
    int form_1040_line;
    int line;
};
constexpr HeadingCopy heading[] = {{5, 2}, {6, 3}, {8, 5}, {9, 6}, {11, 8}};

}  // namespace

void compute_form_4868() {
    const int form = pos.cur_form;

    // Form 1040: the heading texts (a line without a cell copies nothing), line 169
    // total tax and line 170 tax withheld, read in increasing line order.
    std::optional<std::string> text[std::size(heading)];
    pos.cur_form = 1;
    for (size_t i = 0; i < std::size(heading); ++i) {
        pos.cur_line = heading[i].form_1040_line;
        Cell* c = find_forward(i == 0 ? store.cell_head : store.cell_cursor);
        store.cell_cursor = c;
        if (cell_at_current_key(c)) text[i] = c->text;
    }
    read_line(from_cursor, 169);
    double total_tax = calc.accumulator;
    read_line(from_cursor, 170);
    double withheld = calc.accumulator;

    pos.cur_form = form;
    pos.cur_line = 1;
    find_form_anchor();
    load_lines(18, 19);

    for (size_t i = 0; i < std::size(heading); ++i)
        if (text[i]) store_text(from_anchor, heading[i].line, text[i]->c_str());

    put(16, total_tax);                  // 1 total tax liability
    put(17, withheld);                   // 2 federal income tax withheld
    put(20, w(17) + w(18) + w(19));      // 5 total payments
    double balance = w(16) - w(20);      // 6 balance due
    if (balance > 0) put(21, balance);
    else store_text(from_anchor, 21, "None");
}
