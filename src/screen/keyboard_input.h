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
void read_key();
void refresh_lock_indicators();
void show_lock_indicators();
void beep();
void tone_on(int divisor);
void tone_off();
// Reads a whole number in [minimum, maximum]; the field starts with the last
// character read. Returns it, or 0 when Esc is pressed.
int prompt_number(int col, int row, int width, int minimum, int maximum);
