// The headless backend: scripted keys in, screen rows and attributes out.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/keys.h"

// Thrown (tests only) when the program asks for a key after the script ran out, so
// that a test can drive the whole program and then look at the screen.
struct ScriptExhausted {};
// Thrown (tests only) where the terminal went away, after the terminate hook ran,
// as the terminal backend ends the program there.
struct TerminalGone {};

struct HeadlessState {
    std::deque<BiosKey> keys;
    int beeps = 0;
    int presents = 0;
    int colour = 1;
    int suspended = 0;
    int lock_flags = 0;  // Caps Lock and Num Lock bits as the test sets them
    int too_small = 0;   // the terminal is smaller than the screen: only a notice shows
};

// Script entries that change the lock keys or the terminal's size instead of
// delivering a key.
inline constexpr uint8_t lock_change_scan = 0xFF;
inline constexpr uint8_t resize_scan = 0xFD;
// Script entry where the terminal goes away (a hang-up).
inline constexpr uint8_t hangup_scan = 0xFE;

extern HeadlessState headless;

// Selects the headless backend and resets the video buffer and the script.
void use_headless_backend();

// Appends keys: printable text as typed characters.
void script_text(const std::string& text);
void script_key(BiosKey key);
// The preparer presses Caps Lock or Num Lock: the shift state becomes `flags`
// (shift_caps, shift_num) while the program waits.
void script_lock_change(uint8_t flags);
// The terminal goes away while the program waits for the next key.
void script_hangup();
// The terminal is made smaller than 80 x 25 (`small` 1) or large enough again.
void script_resize(int small);

// Appends keys written readably: plain characters as typed, special keys in
// angle brackets: <Enter> <Esc> <Tab> <Bksp> <Up> <Down> <Left> <Right> <Home>
// <End> <PgUp> <PgDn> <Ins> <Del> <C-Home> <C-End> <F1>..<F12> <Alt-X> <<> for "<".
// Returns 0 when a name is not known (nothing after it is added).
int script_keys(const std::string& keys);

// Screen contents as text (code page 437 bytes) and attributes.
std::string screen_row(int row);
std::string screen_text(int col, int row, int len);
uint8_t screen_attr(int col, int row);
std::vector<std::string> screen_rows_all();
