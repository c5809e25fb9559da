#include "platform/keyboard.h"

#include "platform/backend.h"

KeyboardState keyboard;

void reset_keyboard() { keyboard = KeyboardState{}; }

namespace {

// Takes the lock keys from the backend when it can see them.
bool update_lock_flags() {
    int locks = backend->lock_flags ? backend->lock_flags() : -1;
    if (locks < 0) return false;
    uint8_t flags = static_cast<uint8_t>((keyboard.shift_flags & ~(shift_caps | shift_num)) |
                                         (locks & (shift_caps | shift_num)));
    if (flags == keyboard.shift_flags) return false;
    keyboard.shift_flags = flags;
    return true;
}

bool screen_hidden() { return backend->screen_hidden && backend->screen_hidden(); }

// A key the preparer may press while the screen is hidden.
bool accepted_while_hidden(const BiosKey& k) {
    if (!keyboard.keys_while_hidden || k.ch == 0) return false;
    for (const char* c = keyboard.keys_while_hidden; *c; ++c)
        if (static_cast<uint8_t>(*c) == k.ch) return true;
    return false;
}

}  // namespace

BiosKey bios_read_key() {
    BiosKey k;
    for (;;) {
        if (keyboard.has_pending) {
            k = keyboard.pending;
            keyboard.has_pending = 0;
        } else {
            update_lock_flags();
            platform_present();
            // Short waits, so that a lock key changes its indicator at once.
            while (!backend->poll_key(k, 200)) {
                if (update_lock_flags() && keyboard.on_shift_change) {
                    keyboard.on_shift_change();
                    platform_present();
                }
            }
        }
        if (!screen_hidden() || accepted_while_hidden(k)) break;
        if (backend->tone) backend->tone();
    }
    keyboard.keys_while_hidden = nullptr;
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
