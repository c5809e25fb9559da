// The menu dispatcher: one bar of the tree at a time, one key per pass, and the
// action of every item.
#include "commands/menu.h"

#include <string_view>

#include "commands/menu_state.h"
#include "commands/menu_tabs.h"
#include "commands/menu_tree.h"
#include "commands/selection.h"
#include "commands/shell_command.h"
#include "commands/worksheet_commands.h"
#include "compute/compute.h"
#include "detail/detail_editor.h"
#include "files/client_file.h"
#include "forms/movement.h"
#include "forms/paint.h"
#include "forms/position.h"
#include "platform/keys.h"
#include "print/print.h"
#include "screen/fields.h"
#include "screen/keyboard_input.h"
#include "screen/video_text.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "shell/shell_state.h"
#include "store/messages.h"
#include "store/store.h"

namespace {

void close_menu() { menu_state.done = 1; }

// The closing actions leave the code 1 as the last key, which no caller acts on.
void close_menu_quietly() {
    menu_state.done = 1;
    keys.last_key = 1;
    keys.last_char = 1;
    keys.last_scan = 0;
}

void make_current(int item) { menu_state.current_item = item; }

void report(int code, const char* detail) {
    message_code = code;
    show_message(detail);
}

void set_menu_bounds() {
    int m = menu_of_item(menu_state.current_item);
    if (m < 0) return;
    menu_state.first_item = menus[m].first;
    menu_state.last_item = menus[m].last;
}

// Column of an item in the bar: the names before it, each with two blanks.
int item_column(int item) {
    int col = 0;
    for (int i = menu_state.first_item; i < item; ++i)
        col += static_cast<int>(std::string_view(menu_items[i].name).size()) + 2;
    return col;
}

void travel_key(void (*travel)()) {
    int form = pos.cur_form, multiple = pos.cur_multiple;
    travel();
    if (pos.cur_form != form || pos.cur_multiple != multiple) {
        // The worksheet paints the new form and opens the menu again on this item.
        menu_state.reopen_item = menu_state.current_item;
        close_menu();
    }
}

char upper(uint8_t c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }

}  // namespace

void repaint_under_menu() {
    if (shell.in_detail_editor) {
        // The grid rows now; its headings and frame once the menu has closed.
        detail_paint_rows();
        if (!shell.redraw_request) shell.redraw_request = 3;
    } else {
        repaint_in_place();
    }
}

void show_menu() {
    int item = menu_state.current_item;
    if (menu_of_item(item) < 0) return;
    set_menu_bounds();
    int hi = colour(slot_data_hi), bar = colour(slot_entry);
    set_cursor(0, 2);
    put_text(field_left(menu_help(item), 80), hi);
    set_cursor(0, 1);
    for (int i = menu_state.first_item; i <= menu_state.last_item; ++i) {
        put_text(menu_items[i].name, bar);
        put_text("  ", bar);
    }
    clear_to_eol(bar);
    int col = item_column(item);
    set_cursor(col, 1);
    put_text(menu_items[item].name, hi);
    set_cursor(col, 1);
}

void go_to_parent() {
    int m = menu_of_item(menu_state.current_item);
    if (m < 0 || menus[m].parent == 0) close_menu();
    else make_current(menus[m].parent);
}

void choose_item() {
    int item = menu_state.current_item;
    if (int first = submenu_first(item)) {
        make_current(first);
        return;
    }
    switch (item) {
    case 2: close_menu_quietly(); break;
    case 3: select_form(); break;
    case 4: select_multiple(); break;
    case 8: run_shell(); break;

    case 10: file_retrieve(); break;
    case 11: file_save(); break;
    case 12: file_list(); break;
    case 13: file_directory(); break;
    case 14: file_name(); break;
    case 15: close_menu_quietly(); break;

    case 16: show_status(); close_menu(); break;
    case 17: choose_colours(); repaint_under_menu(); break;

    case 25:
        // The form under the menu shows the erased cell gone.
        cell_delete_current();
        repaint_under_menu();
        break;
    case 26: case 28: case 30: make_current(18); break;
    case 27:
        cell_free_all();
        shell.redraw_request = 1;
        shell.detail_close_requested = 1;
        close_menu_quietly();
        break;
    case 29: erase_form(); close_menu_quietly(); break;
    case 31:
        if (shell.in_detail_editor) detail_erase();
        else report(50, "Current ");
        close_menu_quietly();
        break;

    case 32: save_settings(); make_current(19); break;
    case 33: load_settings(); make_current(19); repaint_under_menu(); break;
    case 34: restore_defaults(); make_current(19); repaint_under_menu(); break;
    case 35: settings.travel_mode = 0; make_current(20); break;
    case 36: settings.travel_mode = 1; make_current(20); break;
    case 37:
    case 38:
        if (item == 37) integrity_check();
        else integrity_restore();
        // A listing or an erasure asks for the worksheet to be shown again. The
        // listing covers the heading row, which the repaint writes only in part.
        if (shell.redraw_request == 3) {
            if (item == 37) clear_screen(colour(slot_entry));
            repaint_under_menu();
        }
        break;

    case 39: compute_command(1); close_menu(); break;
    case 40: compute_command(0); close_menu(); break;
    case 43: settings.f9_entire_return = 1; close_menu_quietly(); break;
    case 44: settings.f9_entire_return = 0; close_menu_quietly(); break;
    case 45: settings.auto_compute = 0; close_menu_quietly(); break;
    case 46: settings.auto_compute = 1; close_menu_quietly(); break;

    case 47: print_return(); break;
    case 48: print_form(); break;
    case 50: print_test_line(); break;
    case 51:
        if (settings.print_to_printer == 1) print_advance_line();
        break;
    case 52:
        if (settings.print_to_printer == 1 && top_of_page_count != 0) print_advance_page();
        break;
    case 54: print_align(); break;
    case 55: close_menu_quietly(); break;
    case 56: print_schedules_entire(); make_current(49); break;
    case 57: print_schedules_form(); make_current(49); break;
    case 58:
        if (shell.in_detail_editor) print_schedule_current();
        else report(49, "");
        make_current(49);
        break;

    case 63: case 64: break;  // no editor for the set-up string or the page length
    case 66: save_settings(); break;
    case 67: settings.print_form_type = 0; make_current(59); break;
    case 68: settings.print_form_type = 1; settings.pause_between_forms = 0; make_current(59); break;
    case 69: settings.print_form_type = 2; make_current(59); break;
    case 70: settings.print_to_printer = 0; make_current(60); break;
    case 71: settings.print_to_printer = 1; make_current(60); break;
    case 72: settings.pause_between_forms = 0; make_current(61); break;
    case 73: settings.pause_between_forms = 1; make_current(61); break;

    case 76: tab_alternate(); break;
    case 77:
        tab_listing();
        if (shell.redraw_request == 3) repaint_under_menu();
        break;
    case 78: case 83: case 88: make_current(53); break;
    case 79: tab_edit(0); break;
    case 80: tab_edit(2); break;
    case 81: tab_edit(4); break;
    case 82: tab_edit(6); break;
    case 84: tab_edit(1); break;
    case 85: tab_edit(3); break;
    case 86: tab_edit(5); break;
    case 87: tab_edit(7); break;
    case 89: settings.laserjet_active = 0; make_current(65); break;
    case 90: settings.laserjet_active = 1; make_current(65); break;

    case 91: case 92: break;  // never shown
    case 93: close_menu_quietly(); break;
    case 94: quit_program(); break;

    default:
        report(48, "Menuitem");
        close_menu();
        break;
    }
}

void menu_key() {
    uint8_t scan = keys.last_scan;
    if (keys.last_key == 0 && scan == scan_f7) return travel_key(travel_previous);
    if (keys.last_key == 0 && scan == scan_f8) return travel_key(travel_next);
    // Scan codes come first, so the keypad moves in the bar even with Num Lock on.
    int first = menu_state.first_item, last = menu_state.last_item, cur = menu_state.current_item;
    switch (scan) {
    case scan_left: make_current(cur <= first ? last : cur - 1); return;
    case scan_right: make_current(cur >= last ? first : cur + 1); return;
    case scan_home: make_current(first); return;
    case scan_end: make_current(last); return;
    default: break;
    }
    if (keys.last_key == 13) return choose_item();
    if (keys.last_key == 27) return go_to_parent();
    char c = upper(keys.last_char);
    for (int i = first; c && i <= last; ++i) {
        if (menu_items[i].key != c) continue;
        make_current(i);
        if (menu_items[i].shown_first && !submenu_first(i)) show_menu();
        choose_item();
        return;
    }
    beep();
}

void run_menu() {
    menu_state.current_item = menu_state.reopen_item ? menu_state.reopen_item : 1;
    menu_state.reopen_item = 0;
    menu_state.done = 0;
    while (!menu_state.done) {
        show_menu();
        read_key();
        menu_key();
    }
    set_cursor(0, 2);
    clear_to_eol(colour(slot_entry));
}
