// Key reading with the lock-key indicators, the error tone and the number prompt.
#pragma once
#include <cstdint>

struct KeyInput {
    int last_key = 0;         // character code as signed 8 bits: 0 for function keys
    uint8_t last_char = 0;    // the same code, unsigned
    uint8_t last_scan = 0;    // BIOS scan code
    uint8_t saved_flags = 0;  // shift-state byte as last shown
    int insert_mode = 0;      // the Insert toggle
};

extern KeyInput keys;

void reset_key_input();

// Waits for a key, keeping the indicators current; fills the last key fields.
// While the screen is hidden (a terminal too small to show it) every key is
// refused with a beep.
void read_key();
// The same, but while the screen is hidden the characters in `quit_keys` (the
// keys that lead out of the program from where the caller is) are still taken.
void read_key_allowing(const char* quit_keys);
void refresh_lock_indicators();
void show_lock_indicators();
void beep();
void tone_on(int divisor);
void tone_off();
// Reads a whole number in [minimum, maximum]; the field starts with the last
// character read. Returns it, or 0 when Esc is pressed.
int prompt_number(int col, int row, int width, int minimum, int maximum);
