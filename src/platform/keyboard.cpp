#include "platform/keyboard.h"

#include "platform/backend.h"

KeyboardState keyboard;

void reset_keyboard() { keyboard = KeyboardState{}; }

BiosKey bios_read_key() {
    BiosKey k;
    if (keyboard.has_pending) {
        k = keyboard.pending;
        keyboard.has_pending = 0;
    } else {
        platform_present();
        while (!backend->poll_key(k, -1)) {
        }
    }
    if (k.ch == 0 && k.scan == scan_ins) keyboard.shift_flags ^= shift_insert;
    return k;
}

int bios_key_waiting() {
    if (keyboard.has_pending) return 1;
    platform_present();
    if (backend->poll_key(keyboard.pending, 0)) keyboard.has_pending = 1;
    return keyboard.has_pending;
}

uint8_t bios_shift_state() { return keyboard.shift_flags; }
