// The menu dispatcher: one bar of the tree at a time, one key per pass; the
// chosen item's action runs and its effect is gathered for the loop under the menu.
#include "commands/menu.h"

#include <string_view>

#include "commands/menu_state.h"
#include "commands/menu_tree.h"
#include "forms/movement.h"
#include "forms/position.h"
#include "platform/keys.h"
#include "screen/fields.h"
#include "screen/keyboard_input.h"
#include "screen/video_text.h"
#include "settings/settings.h"
#include "store/messages.h"

namespace {

constexpr Effect close_menu{.close_menu = true};

void make_current(int item) { menu_state.current_item = item; }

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

Effect travel_key(Effect (*travel)()) {
    int form = pos.cur_form, multiple = pos.cur_multiple;
    Effect e = travel();
    if (pos.cur_form != form || pos.cur_multiple != multiple) {
        // The worksheet paints the new form and opens the menu again on this item.
        menu_state.reopen_item = menu_state.current_item;
        e |= close_menu;
    }
    return e;
}

char upper(uint8_t c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }

}  // namespace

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

Effect go_to_parent() {
    int m = menu_of_item(menu_state.current_item);
    if (m < 0 || menus[m].parent == 0) return close_menu;
    make_current(menus[m].parent);
    return {};
}

Effect choose_item() {
    int item = menu_state.current_item;
    if (int first = submenu_first(item)) {
        make_current(first);
        return {};
    }
    if (item >= 0 && item < menu_item_count && menu_items[item].action) return menu_items[item].action();
    report_message(48, "Menuitem");
    return close_menu;
}

Effect menu_key() {
    uint8_t scan = keys.last_scan;
    if (keys.last_key == 0 && scan == scan_f7) return travel_key(travel_previous);
    if (keys.last_key == 0 && scan == scan_f8) return travel_key(travel_next);
    // Scan codes come first, so the keypad moves in the bar even with Num Lock on.
    int first = menu_state.first_item, last = menu_state.last_item, cur = menu_state.current_item;
    switch (scan) {
    case scan_left: make_current(cur <= first ? last : cur - 1); return {};
    case scan_right: make_current(cur >= last ? first : cur + 1); return {};
    case scan_home: make_current(first); return {};
    case scan_end: make_current(last); return {};
    default: break;
    }
    if (keys.last_key == 13) return choose_item();
    if (keys.last_key == 27) return go_to_parent();
    char c = upper(keys.last_char);
    for (int i = first; c && i <= last; ++i) {
        if (menu_items[i].key != c) continue;
        make_current(i);
        if (menu_items[i].shown_first && !submenu_first(i)) show_menu();
        return choose_item();
    }
    beep();
    return {};
}

namespace {

// The keys of the menu on show that lead out of the program while the screen is
// hidden: Quit (in the top bar it asks to end the session, in the others it goes
// back toward the worksheet) and the Yes of the Quit confirmation.
const char* quit_keys() {
    bool quit = false, yes = false;
    for (int i = menu_state.first_item; i <= menu_state.last_item; ++i) {
        if (menu_items[i].key == 'Q') quit = true;
        if (i == 94) yes = true;
    }
    return yes ? "Yy" : quit ? "Qq" : "";
}

}  // namespace

Effect run_menu() {
    menu_state.current_item = menu_state.reopen_item ? menu_state.reopen_item : 1;
    menu_state.reopen_item = 0;
    menu_state.on_show = 1;
    Effect e;
    while (!e.close_menu) {
        show_menu();
        read_key_allowing(quit_keys());
        e |= menu_key();
    }
    menu_state.on_show = 0;
    set_cursor(0, 2);
    clear_to_eol(colour(slot_entry));
    return e;
}
