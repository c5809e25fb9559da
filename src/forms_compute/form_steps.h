// Small steps shared by the supporting-form computations: working values by line,
// stores from the form's anchor, boxes, and reads and writes of another form's
// line that leave the current form, multiple and anchor as they were.
#pragma once

#include "compute/compute_state.h"
#include "compute/value_access.h"
#include "forms/position.h"
#include "shell/shell_state.h"
#include "store/store.h"

namespace form_steps {

inline constexpr int from_cursor = 0, from_anchor = 1, from_head = 2;

inline double w(int line) { return working(line); }
inline void set(int line, double value) { set_working(line, value); }
inline void keep(int line) { store_line(from_anchor, line); }
inline void keep_with_decimals(int line, int places) {
    shell.decimal_places = places;
    store_line(from_anchor, line);
    shell.decimal_places = 0;
}
inline void mark(int line, bool on) { store_text(from_anchor, line, on ? "X" : nullptr); }
inline double not_below_zero(double v) { return v < 0 ? 0 : v; }
inline double rounded(double v) {
    calc.accumulator = v;
    round_whole();
    return calc.accumulator;
}

// Moves the anchor to the first cell of the current form and multiple.
inline void anchor_on_form() {
    pos.cur_line = 1;
    pos.cur_subline = 1;
    store.form_anchor = store.cell_cursor = find_forward(store.cell_head);
}

// The amount on a line of another form (sub-line 1), the current form, multiple
// and anchor being kept.
inline double read_form_line(int form, int multiple, int line) {
    int saved_form = pos.cur_form, saved_multiple = pos.cur_multiple;
    pos.cur_form = form;
    pos.cur_multiple = multiple;
    pos.cur_subline = 1;
    read_line(from_head, line);
    double value = calc.accumulator;
    pos.cur_form = saved_form;
    pos.cur_multiple = saved_multiple;
    anchor_on_form();
    return value;
}

inline int form_line_exists(int form, int multiple, int line) {
    int saved_form = pos.cur_form, saved_multiple = pos.cur_multiple;
    pos.cur_form = form;
    pos.cur_multiple = multiple;
    pos.cur_subline = 1;
    int found = line_exists(from_head, line);
    pos.cur_form = saved_form;
    pos.cur_multiple = saved_multiple;
    anchor_on_form();
    return found;
}

// Writes an amount into a line of another form (0 removes its cell).
inline void write_form_line(int form, int multiple, int line, double value) {
    int saved_form = pos.cur_form, saved_multiple = pos.cur_multiple;
    pos.cur_form = form;
    pos.cur_multiple = multiple;
    pos.cur_line = line;
    pos.cur_subline = 1;
    store_value(from_head, value);
    pos.cur_form = saved_form;
    pos.cur_multiple = saved_multiple;
    anchor_on_form();
}

}  // namespace form_steps
