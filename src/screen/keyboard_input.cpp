#include "screen/keyboard_input.h"

#include <string>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "screen/fields.h"
#include "screen/video_text.h"
#include "settings/settings.h"

KeyInput keys;

void reset_key_input() { keys = KeyInput{}; }

void read_key() {
    keyboard.on_shift_change = show_lock_indicators;
    // The BIOS shift state changes only with a key here (the terminal cannot report
    // a lock key by itself), so the indicators are brought up to date around it.
    if (bios_shift_state() != keys.saved_flags) show_lock_indicators();
    BiosKey k = bios_read_key();
    keys.last_key = static_cast<int8_t>(k.ch);
    keys.last_char = k.ch;
    keys.last_scan = k.scan;
    if (bios_shift_state() != keys.saved_flags) show_lock_indicators();
}

void read_key_allowing(const char* quit_keys) {
    keyboard.keys_while_hidden = quit_keys;
    read_key();
}

void show_lock_indicators() {
    int saved = get_cursor();
    uint8_t f = bios_shift_state();
    keys.saved_flags = f;
    set_cursor(62, 0);
    if (f & shift_insert) {
        put_text("Ins", colour(slot_data_hi));
        keys.insert_mode = 1;
    } else {
        put_text("   ", colour(slot_data));
        keys.insert_mode = 0;
    }
    set_cursor(66, 0);
    put_text((f & shift_caps) ? "Caps" : "    ", colour((f & shift_caps) ? slot_data_hi : slot_data));
    set_cursor(71, 0);
    put_text((f & shift_num) ? "Num" : "   ", colour((f & shift_num) ? slot_data_hi : slot_data));
    set_cursor(saved & 0xFF, saved >> 8);
}

void refresh_lock_indicators() { show_lock_indicators(); }

void tone_on(int) {}
void tone_off() {}

void beep() {
    // The terminal's bell stands in for the speaker tone.
    tone_on(3500);
    if (backend) backend->tone();
    tone_off();
}

int prompt_number(int col, int row, int width, int minimum, int maximum) {
    std::string field(1, static_cast<char>(keys.last_char));
    for (;;) {
        bool complete = false;
        while (!complete) {
            set_cursor(col, row);
            put_left(field, colour(slot_entry), width);
            set_cursor(col + static_cast<int>(field.size()), row);
            read_key();
            if (keys.last_key == 27) return 0;
            if (keys.last_char >= '0' && keys.last_char <= '9') {
                if (field.size() < 8) field.push_back(static_cast<char>(keys.last_char));
                if (static_cast<int>(field.size()) >= width) complete = true;
            } else if (keys.last_key == 13) {
                complete = true;
            } else if (keys.last_key == 8 || (keys.last_key == 0 && keys.last_scan == 75)) {
                if (field.empty()) beep();
                else field.pop_back();
            } else {
                beep();
                field.clear();
            }
        }
        int value = 0;
        size_t i = 0;
        while (i < field.size() && field[i] == ' ') ++i;
        for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) value = value * 10 + field[i] - '0';
        if (value >= minimum && value <= maximum) return value;
        beep();
        field.clear();
    }
}
