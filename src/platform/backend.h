// A backend presents the video buffer and supplies keys, the tone and the shell
// hand-over. The terminal backend uses ncursesw; the headless backend serves tests.
#pragma once
#include <cstdint>
#include <string>

#include "platform/keys.h"

struct Backend {
    // Shows the video buffer and cursor.
    void (*present)();
    // Returns 1 and fills `key` when a key arrived within `timeout_ms` (-1 waits).
    int (*poll_key)(BiosKey& key, int timeout_ms);
    // Short error tone.
    void (*tone)();
    // 1 when the display can show colour.
    int (*has_colour)();
    // Hands the terminal to a child program and takes it back.
    void (*suspend)();
    void (*resume)();
    void (*shutdown)();
    // The Caps Lock and Num Lock bits of the shift state as the backend can see
    // them, or -1 when it cannot tell.
    int (*lock_flags)();
    // 1 while the screen cannot be shown (a terminal smaller than 80 x 25, which
    // shows only a notice); null or 0 when it is shown.
    int (*screen_hidden)();
};

extern Backend* backend;

// The terminal backend; returns null when no terminal is available.
Backend* terminal_backend();
// The headless backend used by tests.
Backend* headless_backend();
// No terminal: the command-line modes. Keys read as Esc at once.
Backend* batch_backend();

void platform_present();

// Called when the terminal goes away or the program is told to end, before the
// terminal is restored and the program exits; saves what must not be lost.
extern void (*terminate_hook)();
