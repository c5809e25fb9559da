// Keys as the PC BIOS reports them: a character code and a scan code.
#pragma once
#include <cstdint>

struct BiosKey {
    uint8_t ch = 0;
    uint8_t scan = 0;
};

// Scan codes the program compares against.
enum Scan : uint8_t {
    scan_esc = 1,
    scan_backspace = 14,
    scan_tab = 15,
    scan_enter = 28,
    scan_f1 = 59, scan_f2 = 60, scan_f3 = 61, scan_f4 = 62, scan_f5 = 63,
    scan_f6 = 64, scan_f7 = 65, scan_f8 = 66, scan_f9 = 67, scan_f10 = 68,
    scan_home = 71, scan_up = 72, scan_pgup = 73, scan_left = 75, scan_right = 77,
    scan_end = 79, scan_down = 80, scan_pgdn = 81, scan_ins = 82, scan_del = 83,
    scan_ctrl_left = 115, scan_ctrl_right = 116, scan_ctrl_end = 117,
    scan_ctrl_pgdn = 118, scan_ctrl_home = 119, scan_ctrl_pgup = 132,
    scan_f11 = 133, scan_f12 = 134,
};

// Shift-state bits of the BIOS keyboard flags byte.
inline constexpr uint8_t shift_insert = 0x80;
inline constexpr uint8_t shift_caps = 0x40;
inline constexpr uint8_t shift_num = 0x20;

// Named keys for scripts and the terminal's key table.
inline constexpr BiosKey key_char(char c) { return {static_cast<uint8_t>(c), 0}; }
inline constexpr BiosKey key_scan(uint8_t scan) { return {0, scan}; }
inline constexpr BiosKey key_enter{13, scan_enter};
inline constexpr BiosKey key_esc{27, scan_esc};
inline constexpr BiosKey key_backspace{8, scan_backspace};
inline constexpr BiosKey key_tab{9, scan_tab};
inline constexpr BiosKey key_f(int n) {
    return {0, static_cast<uint8_t>(n <= 10 ? scan_f1 + n - 1 : scan_f11 + n - 11)};
}

// BIOS scan code of a letter key (for Alt combinations); 0 for other characters.
uint8_t letter_scan_code(char c);
// BIOS scan code that Alt with this key gives: letters, digits, "-" and "=";
// 0 for other characters.
uint8_t alt_scan_code(char c);
// Function key n as terminals number them (1-12 plain, 13-24 with Shift, 25-36
// with Ctrl, 37-48 with Ctrl and Shift, 49-60 with Alt) as the BIOS reports it:
// F1-F10 59-68, Shift 84-93, Ctrl 94-103, Alt 104-113; F11 and F12 133-140.
// A key with no such code gives {0, 0}.
BiosKey function_key(int n);

// Terminal keys that have a PC meaning, before Shift, Ctrl or Alt is applied.
enum class TermKey {
    none, up, down, left, right, home, end, insert, del, page_up, page_down, centre,
    back_tab, enter,
};
// Modifier bits as xterm numbers them (its parameter less one).
inline constexpr int mod_shift = 1;
inline constexpr int mod_alt = 2;
inline constexpr int mod_ctrl = 4;
// A cursor or editing key with modifiers as the BIOS reports it: Shift changes
// nothing, Ctrl and Alt give the enhanced keyboard's codes (Ctrl-Home 119, Alt-Up
// 152, ...); a combination the PC has no code for gives {0, 0}.
BiosKey modified_key(TermKey key, int mods);

// Decodes what a terminal sends after Esc for a key: a CSI sequence ("[" then
// parameters and a final character: "[A", "[1;5H", "[17~", "[6;2~", rxvt's "[7^"
// and "[2$", the Linux console's "[[A" for F1), or an SS3 sequence ("O" then a
// letter, maybe with a modifier: "OP", "O5P", "OA"; the keypad's "Oj" to "Oy",
// "OM" and "OX" are its characters and Enter). `known` tells whether the sequence
// names a key; an unknown sequence gives {0, 0}, which every reader refuses, so
// that nothing of it is typed.
BiosKey decode_key_sequence(const char* seq, bool* known = nullptr);
// What a terminal reader gives: a character, a key code of the terminal's
// library (an arrow it decoded itself), or nothing within the wait.
struct TermInput {
    enum Kind { nothing, character, key_code } kind = nothing;
    uint32_t value = 0;
};
// Where the decoder after Esc reads from: the next input within a short wait,
// and one input given back to be read again.
struct TermSource {
    TermInput (*next)(void* ctx);
    void (*put_back)(void* ctx, TermInput input);
    void* ctx;
};
// What follows an Esc: Esc alone (the next input is given back), Alt with a
// letter, digit, "-" or "=", or a whole CSI or SS3 sequence read to its end and
// decoded (at most 32 characters); a sequence that names no key gives {0, 0}, so
// that nothing of it is typed. At most one input is given back.
BiosKey decode_after_escape(const TermSource& source);
// The key of a character read from the terminal: Enter, Backspace, Tab, an
// ASCII character, or the code page 437 character of a Unicode one. Returns 0
// for a character the PC's character set lacks (it is not delivered).
int key_of_character(uint32_t wc, BiosKey& key);

// The same for the names that curses gives modified keys it has read itself
// (kUP5, kLFT3, kHOM6, kDC5, kNXT2, ...); an unknown name gives {0, 0}.
BiosKey decode_key_name(const char* name);
