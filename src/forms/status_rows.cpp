#include "forms/status_rows.h"

#include "screen/video_text.h"
#include "settings/settings.h"

void show_command_title(const char* title) {
    int attr = colour(slot_entry);
    set_cursor(0, 1);
    put_text(title, attr);
    clear_to_eol(attr);
    set_cursor(0, 2);
    clear_to_eol(attr);
}

void show_status(const std::string& text) {
    set_cursor(0, 2);
    put_text(text, colour(slot_data));
}

void show_status_detail(int column, const std::string& text) {
    set_cursor(column, 2);
    put_text(text, colour(slot_heading));
}

void clear_status() {
    set_cursor(0, 2);
    clear_to_eol(colour(slot_data));
}
