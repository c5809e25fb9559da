#include "platform/keys.h"

uint8_t letter_scan_code(char c) {
    // Scan codes of the letter keys on the PC keyboard, a to z.
    static const uint8_t letters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (c >= 'a' && c <= 'z') return letters[c - 'a'];
    if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
    return 0;
}

uint8_t alt_scan_code(char c) {
    if (uint8_t s = letter_scan_code(c)) return s;
    // Alt-1 to Alt-9 are 120-128, Alt-0 129, then Alt-- and Alt-=.
    if (c >= '1' && c <= '9') return static_cast<uint8_t>(120 + c - '1');
    if (c == '0') return 129;
    if (c == '-') return 130;
    if (c == '=') return 131;
    return 0;
}

BiosKey function_key(int n) {
    if (n < 1 || n > 60) return {0, 0};
    int k = (n - 1) % 12 + 1;   // F1 to F12
    int group = (n - 1) / 12;   // 0 plain, 1 Shift, 2 Ctrl, 3 Ctrl-Shift, 4 Alt
    static const int base_f1[5] = {59, 84, 94, 94, 104};
    static const int base_f11[5] = {133, 135, 137, 137, 139};
    int scan = k <= 10 ? base_f1[group] + k - 1 : base_f11[group] + k - 11;
    return {0, static_cast<uint8_t>(scan)};
}
