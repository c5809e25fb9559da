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

// Alternate tabs of each form: kinds 0, 1, 4, 5, 6 and 7. Form 15 keeps its tabs.
struct AlternateTabs {
    int form;
    uint8_t tab[6];
};

const AlternateTabs alternate_tabs[] = {
    {1, {2, 2, 2, 0, 5, 0}},  {2, {1, 1, 5, 0, 0, 0}},   {3, {1, 1, 2, 0, 7, 0}},
    {4, {1, 1, 0, 0, 0, 0}},  {5, {1, 1, 5, 2, 40, 0}},  {6, {1, 1, 5, 2, 5, 0}},
    {7, {1, 1, 5, 0, 10, 0}}, {8, {1, 1, 0, 0, 0, 0}},   {9, {1, 1, 0, 0, 0, 0}},
    {10, {1, 1, 0, 0, 0, 0}}, {11, {1, 1, 0, 0, 0, 0}},  {12, {1, 1, 0, 0, 0, 0}},
    {13, {1, 1, 0, 0, 0, 30}}, {14, {1, 1, 0, 0, 0, 0}}, {16, {1, 1, 0, 0, 0, 0}},
    {17, {1, 1, 0, 0, 0, 0}}, {18, {1, 1, 0, 0, 0, 0}},  {19, {2, 2, 4, 0, 0, 0}},
    {20, {2, 2, 5, 0, 0, 0}}, {21, {2, 2, 0, 0, 0, 0}},  {22, {2, 2, 4, 0, 40, 5}},
    {23, {1, 1, 0, 0, 0, 0}}, {24, {1, 1, 5, 0, 0, 0}},  {25, {1, 1, 0, 0, 0, 0}},
    {26, {1, 1, 0, 0, 0, 0}}, {27, {1, 1, 0, 0, 0, 0}},  {28, {1, 1, 0, 0, 0, 0}},
    {29, {1, 1, 4, 0, 45, 0}}, {30, {1, 1, 0, 0, 0, 0}}, {31, {1, 1, 0, 0, 0, 0}},
    {32, {1, 1, 0, 0, 0, 0}}, {33, {3, 3, 0, 0, 0, 0}},  {34, {1, 1, 0, 0, 0, 0}},
    {35, {4, 4, 5, 0, 26, 0}}, {36, {1, 1, 0, 0, 0, 0}}, {37, {1, 1, 0, 0, 0, 0}},
    {38, {1, 1, 0, 0, 0, 0}}, {39, {1, 1, 0, 0, 0, 0}},  {40, {4, 4, 0, 0, 0, 0}},
};

const int alternate_kinds[6] = {0, 1, 4, 5, 6, 7};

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

void tab_alternate() {
    for (const AlternateTabs& a : alternate_tabs)
        for (int i = 0; i < 6; ++i) settings.tab_table[alternate_kinds[i]][a.form] = a.tab[i];
}
