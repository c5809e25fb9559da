#include "compute/compute.h"

#include <string>

#include "compute/compute_state.h"
#include "compute/dispatch.h"
#include "compute/form_1040.h"
#include "compute/schedules.h"
#include "compute/value_access.h"
#include "forms/busy.h"
#include "forms/catalogue.h"
#include "forms/layout.h"
#include "forms/position.h"
#include "screen/video_text.h"
#include "settings/settings.h"
#include "shell/shell_state.h"
#include "store/store.h"

namespace {

// Forms whose computation runs over all their copies; "Compute this form" on any
// copy of them starts from copy 1.
int computes_all_copies(int form) {
    switch (form) {
    case 4: case 6: case 9: case 11: case 19: case 20: case 21:
    case 22: case 28: case 30: case 31: case 37: case 40:
        return 1;
    default:
        return 0;
    }
}

// 1 when the anchor stands on a cell of the current form, of whatever copy: a
// computation that runs from the current copy on passes over empty copies itself.
int anchor_on_current_form() {
    Cell* a = store.form_anchor;
    return a && a->form == pos.cur_form;
}

void blank_status_row() {
    set_cursor(0, 2);
    clear_to_eol(colour(slot_data));
}

void show_title(int scope_marker) {
    int attr = colour(slot_entry);
    set_cursor(0, 1);
    put_text(scope_marker ? "Compute entire return" : "Compute this form", attr);
    clear_to_eol(attr);
    set_cursor(0, 2);
    clear_to_eol(attr);
}

}  // namespace

int f9_scope() { return settings.f9_entire_return ? 1 : 0; }

Effect compute_after_entry() {
    if (!settings.auto_compute) return {};
    return compute_command(f9_scope());
}

Effect compute_command(int scope) {
    // A computation starts from nothing: no working values, whole-dollar stores.
    reset_compute_state();
    shell.decimal_places = 0;
    int saved_subline = pos.cur_subline;
    int saved_detail = shell.in_detail_editor;
    show_busy();

    Position saved = pos;
    LayoutLine* saved_top = layout.form_top_layout;
    LayoutLine* saved_layout = layout.cur_layout;

    if (scope == 1) pos.cur_form = entire_return_marker;
    show_title(pos.cur_form == entire_return_marker);

    find_filing_status();
    pos.cur_line = 1;
    pos.cur_subline = 1;

    if (pos.cur_form == entire_return_marker) {
        compute_entire_return();
    } else if (computes_all_copies(pos.cur_form)) {
        compute_from_first_copy();
    } else {
        // The anchor is found again for this form and multiple: the worksheet's
        // anchor may have been left elsewhere by an entry or a detail schedule.
        find_form_anchor();
        if (anchor_on_current_form()) compute_current_form();
    }

    pos.cur_form = saved.cur_form;
    pos.cur_multiple = saved.cur_multiple;
    pos.cur_line = 1;
    pos.cur_subline = 1;
    store.form_anchor = find_forward(store.cell_head);
    pos = saved;
    store.cell_cursor = find_forward(store.form_anchor);
    layout.form_top_layout = saved_top;
    layout.cur_layout = saved_layout;

    pos.cur_subline = saved_subline;
    shell.in_detail_editor = saved_detail;
    clear_busy();
    return {.repaint = true, .close_menu = true};
}

void compute_current_form() {
    std::string title = form_title(pos.cur_form);
    title.resize(14, ' ');
    set_cursor(0, 2);
    put_text("computing " + title + std::to_string(pos.cur_multiple), colour(slot_data));
    if (FormComputation compute = form_computation(pos.cur_form)) compute();
    blank_status_row();
}

void compute_each_copy(int limit, void (*compute_copy)()) {
    int form = pos.cur_form;
    for (int m = pos.cur_multiple; m <= limit; ++m) {
        pos.cur_form = form;
        pos.cur_multiple = m;
        pos.cur_line = 1;
        pos.cur_subline = 1;
        // Forward from the cursor; a cursor that a carry left in a later form is
        // walked back to the copy's place.
        Cell* a = find_forward(store.cell_cursor ? store.cell_cursor : store.cell_head);
        if (a && a->prev && compare_key(a->prev, current_key()) >= 0) a = find_backward(a);
        store.form_anchor = store.cell_cursor = a;
        if (!a || a->form != form || compare_key(a, current_key()) < 0) break;
        if (a->multiple > m) continue;
        set_cursor(24, 2);
        put_text(std::to_string(m), colour(slot_heading));
        compute_copy();
    }
    pos.cur_form = form;
}

int position_at_form(int form) {
    pos.cur_form = form;
    pos.cur_multiple = 1;
    pos.cur_line = 1;
    pos.cur_subline = 1;
    find_form_anchor();
    return store.form_anchor && store.form_anchor->form == form ? 1 : 0;
}

void compute_from_first_copy() {
    pos.cur_multiple = 1;
    find_form_anchor();
    if (store.form_anchor && store.form_anchor->form == pos.cur_form) compute_current_form();
}

int compute_form_at(int form) {
    if (!position_at_form(form)) return 0;
    calc.form_1040_changed = 1;
    compute_current_form();
    return 1;
}

void compute_1040_step(int n) {
    pos.cur_form = 1;
    pos.cur_multiple = 1;
    pos.cur_subline = 1;
    set_cursor(0, 2);
    put_text(std::string("computing 1040 sub part ") + form_1040_part_name(n), colour(slot_data));
    for (int part = n; part <= 6; ++part) form_1040_part(part);
    for (int part = 2; part <= 6; ++part) form_1040_part(part);
    calc.form_1040_changed = 0;
    blank_status_row();
}

void compute_entire_return() {
    calc.form_1040_changed = 0;
    compute_form_at(40);  // generic schedule
    compute_form_at(20);  // Form 4562
    compute_form_at(23);  // Form 4868
    compute_form_at(37);  // Form 8606
    compute_form_at(31);  // Form 8082
    compute_form_at(28);  // Form 6198
    compute_form_at(3);   // Schedule B
    compute_form_at(4);   // Schedule C
    compute_form_at(7);   // Schedule F
    compute_form_at(35);  // Form 8582
    compute_form_at(12);  // Form 2119
    compute_form_at(30);  // Form 6252
    compute_form_at(22);  // Form 4797
    if (position_at_form(5)) schedule_d_first_half();
    compute_form_at(36);  // Form 8598
    compute_form_at(6);   // Schedule E
    compute_form_at(24);  // Form 4952
    compute_1040_step(2); // page 1: adjusted gross income
    compute_form_at(11);  // Form 2106
    compute_form_at(17);  // Form 3903
    if (calc.form_1040_changed) compute_1040_step(2);
    compute_form_at(21);  // Form 4684
    compute_form_at(2);   // Schedule A
    compute_1040_step(3); // taxable income
    if (position_at_form(5)) schedule_d_second_half();
    compute_1040_step(4); // tax
    compute_form_at(38);  // Form 8615
    compute_form_at(14);  // Form 2441
    compute_form_at(29);  // Form 6251
    compute_form_at(16);  // Form 3800
    compute_1040_step(5); // credits
    compute_form_at(9);   // Schedule SE
    compute_form_at(19);  // Form 4255
    compute_1040_step(6); // other taxes
    compute_form_at(13);  // Form 2210
}
