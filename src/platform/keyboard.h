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
    // While the screen is hidden the preparer cannot see what a key would do, so
    // every key is refused with the tone except these characters (the keys that
    // quit through the menu from where the reader is). Set by a reader before it
    // reads; every read clears it.
    const char* keys_while_hidden = nullptr;
};

extern KeyboardState keyboard;

void reset_keyboard();

// Waits for the next key (presenting the screen first). The Ins key flips the
// Insert bit of the shift state, as the BIOS does, and is delivered as well. While
// the screen is hidden, keys other than keys_while_hidden are refused here.
BiosKey bios_read_key();
// 1 when a key is waiting; the key stays for the next bios_read_key.
int bios_key_waiting();
// The shift-state byte.
uint8_t bios_shift_state();
