#include "print/controls.h"

#include <string>

#include "forms/position.h"
#include "print/output.h"
#include "print/print_state.h"
#include "screen/video_text.h"
#include "settings/settings.h"

void send_test_line() {
    int attr = colour(slot_entry);
    set_cursor(0, 1);
    put_text("Print underline character to test first line position.", attr);
    clear_to_eol(attr);
    set_cursor(0, 2);
    put_text("Note - first space on the line, not first print space.", attr);
    clear_to_eol(attr);
    send_line("\x1B" "8_\r", 1, 0);
}

void advance_line() { send_line("", 1, 1); }

void advance_page() {
    if (settings.print_to_printer == 1) {
        send_line("\x0C", 1, 0);
    } else {
        for (int n = settings.page_length - print_state.top_of_page_count; n > 0; --n) send_line("", 1, 1);
    }
    print_state.top_of_page_count = 0;
}

void laserjet_move(int dots) { send_line("\x1B*p+" + std::to_string(dots) + "Y", 1, 0); }

void position_vertically(int page) {
    int form = pos.cur_form;
    int lines = settings.tab_table[page == 1 ? 4 : 5][form];
    if (lines != 0) send_line("", 1, lines);
    int dots = settings.tab_table[page == 1 ? 6 : 7][form];
    if (dots != 0 && settings.laserjet_active == 1) laserjet_move(dots);
}
