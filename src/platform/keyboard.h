// Stand-in for the BIOS keyboard service and its shift-state byte.
#pragma once
#include <cstdint>

#include "platform/keys.h"

struct KeyboardState {
    uint8_t shift_flags = 0;  // Insert, Caps Lock, Num Lock bits
    int has_pending = 0;      // a key seen by bios_key_waiting, not yet read
    BiosKey pending;
    // Called while waiting for a key when the shift state changed.
    void (*on_shift_change)() = nullptr;
};

extern KeyboardState keyboard;

void reset_keyboard();

// Waits for the next key (presenting the screen first). The Ins key flips the
// Insert bit of the shift state, as the BIOS does, and is delivered as well.
BiosKey bios_read_key();
// 1 when a key is waiting; the key stays for the next bios_read_key.
int bios_key_waiting();
// The shift-state byte.
uint8_t bios_shift_state();
