#include "commands/menu_tabs.h"

#include <ctime>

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

std::vector<std::string> tab_listing_lines() {
    static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    static const char* const months[] = {"January", "February", "March",     "April",
                                         "May",     "June",     "July",      "August",
                                         "Septemter", "October", "November", "December"};
    std::vector<std::string> lines;
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    int hour = t.tm_hour > 12 ? t.tm_hour - 12 : t.tm_hour;
    lines.push_back(std::string(days[t.tm_wday]) + " " + months[t.tm_mon] + " " + number(t.tm_mday) +
                    ", " + number(t.tm_year + 1900) + " " + number(hour) + ":" + number(t.tm_min) +
                    ":" + number(t.tm_sec) + " " + (t.tm_hour > 12 ? " pm" : " am"));
    lines.push_back("          ---------- Page 1 -------------   ------------ Page 2 ----------");
    lines.push_back("            Horiz.  Horiz.   Vert.   Vert.  Horiz.  Horiz.   Vert.   Vert.");
    lines.push_back("             Whole    Inc.   Whole    Inc.   Whole    Inc.   Whole    Inc.");
    lines.push_back("             Space            Line           Space            Line");
    lines.push_back("               Tab             Tab             Tab             Tab");
    lines.push_back("               [0]     [2]     [4]     [6]     [1]     [3]     [5]     [7]");
    for (int p = 1; p <= available_count; ++p) {
        int form = available_form(p);
        std::string line = field_left(form_title(form), 12);
        line += field_right(number(settings.tab_table[0][form]), 6);
        for (int kind : {2, 4, 6, 1, 3, 5, 7}) line += field_right(number(settings.tab_table[kind][form]), 8);
        lines.push_back(line);
    }
    return lines;
}

Effect tab_listing() {
    // Printing to the printer is not part of this program yet; the listing goes to
    // the screen only, line after line as a teletype would, scrolling at the bottom.
    if (settings.print_to_printer == 1) return {};
    int attr = colour(slot_data);
    clear_screen(attr);
    // Each line ends in a carriage return and a line feed; a line feed on the
    // bottom row scrolls the screen up, so the last line ends one row above it.
    int row = 0;
    for (const std::string& line : tab_listing_lines()) {
        set_cursor(0, row);
        put_text(line, attr);
        if (row == 24) scroll_rows_up(0, 24, 1, attr);
        else ++row;
    }
    read_key();
    return {.repaint = true};
}
