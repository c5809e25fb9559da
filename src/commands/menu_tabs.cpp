#include "commands/menu_tabs.h"

#include "forms/catalogue.h"
#include "forms/position.h"
#include "screen/fields.h"
#include "screen/keyboard_input.h"
#include "screen/video_text.h"
#include "settings/settings.h"

namespace {

const char* const tab_prompts[4] = {
    "Enter main horizontal tab width (0 to 20)",
    "Enter horizontal partial space tab for Laser overlay mode",
    "Enter vertical line tab for overlay mode (0 to 20)",
    "Enter vertical partial line tab for Laser overlay mode",
};

std::string number(int n) { return std::to_string(n); }

}  // namespace

Effect tab_edit(int kind) {
    int form = pos.cur_form;
    if (kind < 0 || kind >= tab_kinds || form < 0 || form >= tab_forms) return {};
    // Kinds 0, 1, 4, 5 count whole blanks or lines (0-20); 2, 3, 6, 7 fine steps (0-120).
    int fine = (kind / 2) % 2;
    int width = fine ? 3 : 2, maximum = fine ? 120 : 20;
    int entry = colour(slot_entry);
    std::string shown = number(settings.tab_table[kind][form]);
    set_cursor(0, 1);
    clear_to_eol(entry);
    set_cursor(0, 2);
    put_text(tab_prompts[kind / 2], entry);
    clear_to_eol(entry);
    for (;;) {
        set_cursor(0, 1);
        put_left(shown, entry, 3);
        set_cursor(static_cast<int>(shown.size()), 1);
        read_key();
        if (keys.last_key == 27) {
            // A second Esc on the emptied entry leaves the menu as well.
            if (shown.empty()) return {.close_menu = true};
            shown.clear();
        } else if (keys.last_key == 13) {
            break;
        } else if (keys.last_char >= '0' && keys.last_char <= '9') {
            set_cursor(0, 1);
            put_blanks(3, entry);
            int value = prompt_number(0, 1, width, 0, maximum);
            if (keys.last_key == 27) continue;
            settings.tab_table[kind][form] = static_cast<uint8_t>(value);
            break;
        } else {
            beep();
        }
    }
    return {};
}
