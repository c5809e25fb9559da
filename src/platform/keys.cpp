#include "platform/keys.h"

#include <string>

#include "platform/cp437.h"

#include <string_view>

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

BiosKey modified_key(TermKey key, int mods) {
    struct Codes {
        TermKey key;
        uint8_t plain, ctrl, alt;
    };
    // BIOS codes of the enhanced keyboard: plain (and with Shift), with Ctrl, with Alt.
    static const Codes codes[] = {
        {TermKey::up, scan_up, 141, 152},           {TermKey::down, scan_down, 145, 160},
        {TermKey::left, scan_left, scan_ctrl_left, 155},
        {TermKey::right, scan_right, scan_ctrl_right, 157},
        {TermKey::home, scan_home, scan_ctrl_home, 151}, {TermKey::end, scan_end, scan_ctrl_end, 159},
        {TermKey::page_up, scan_pgup, scan_ctrl_pgup, 153},
        {TermKey::page_down, scan_pgdn, scan_ctrl_pgdn, 161},
        {TermKey::insert, scan_ins, 146, 162},       {TermKey::del, scan_del, 147, 163},
        {TermKey::centre, 76, 143, 0},
    };
    if (key == TermKey::enter) return mods & (mod_ctrl | mod_alt) ? BiosKey{0, 0} : key_enter;
    if (key == TermKey::back_tab) return mods & (mod_ctrl | mod_alt) ? BiosKey{0, 0} : key_scan(scan_tab);
    for (const Codes& c : codes) {
        if (c.key != key) continue;
        if ((mods & mod_ctrl) && (mods & mod_alt)) return {0, 0};
        if (mods & mod_ctrl) return key_scan(c.ctrl);
        if (mods & mod_alt) return key_scan(c.alt);
        return key_scan(c.plain);
    }
    return {0, 0};
}

namespace {

// Function key n (1 to 20 as a VT220 numbers them) with modifiers, in the terminal
// numbering of function_key: Shift adds 12, Ctrl 24, Ctrl and Shift 36, Alt 48.
// F13 to F20 are the VT220's own keys, which xterm gives for Shift-F1 to Shift-F8.
BiosKey modified_function(int n, int mods) {
    if (n < 1 || n > 20) return {0, 0};
    if (n > 12) {
        if (mods) return {0, 0};
        return function_key(n);
    }
    if ((mods & mod_ctrl) && (mods & mod_alt)) return {0, 0};
    int group = (mods & mod_alt) ? 4 : (mods & mod_ctrl) ? ((mods & mod_shift) ? 3 : 2) : (mods & mod_shift) ? 1 : 0;
    return function_key(n + 12 * group);
}

// The modifier bits of xterm's parameter (2 Shift, 3 Alt, 5 Ctrl, ...); 0 for none.
int modifier_bits(int parameter) { return parameter >= 2 && parameter <= 16 ? (parameter - 1) & 7 : 0; }

// A final letter of CSI and SS3 sequences: the cursor keys, Home, End, the keypad's
// centre, back-tab and F1 to F4.
BiosKey letter_key(char final, int mods, bool& known) {
    known = true;
    switch (final) {
    case 'A': return modified_key(TermKey::up, mods);
    case 'B': return modified_key(TermKey::down, mods);
    case 'C': return modified_key(TermKey::right, mods);
    case 'D': return modified_key(TermKey::left, mods);
    case 'H': return modified_key(TermKey::home, mods);
    case 'F': return modified_key(TermKey::end, mods);
    case 'E': return modified_key(TermKey::centre, mods);
    case 'Z': return modified_key(TermKey::back_tab, mods);
    case 'P': case 'Q': case 'R': case 'S': return modified_function(final - 'P' + 1, mods);
    default: known = false; return {0, 0};
    }
}

// "n~": the VT220 editing keypad and function keys.
BiosKey tilde_key(int n, int mods, bool& known) {
    known = true;
    switch (n) {
    case 1: case 7: return modified_key(TermKey::home, mods);
    case 2: return modified_key(TermKey::insert, mods);
    case 3: return modified_key(TermKey::del, mods);
    case 4: case 8: return modified_key(TermKey::end, mods);
    case 5: return modified_key(TermKey::page_up, mods);
    case 6: return modified_key(TermKey::page_down, mods);
    default: break;
    }
    // F1-F5 11-15, F6-F10 17-21, F11-F14 23-26, F15-F16 28-29, F17-F20 31-34.
    static const int numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21,
                                  23, 24, 25, 26, 28, 29, 31, 32, 33, 34};
    for (int i = 0; i < 20; ++i)
        if (numbers[i] == n) return modified_function(i + 1, mods);
    known = false;
    return {0, 0};
}

}  // namespace

BiosKey decode_key_sequence(const char* seq, bool* known_out) {
    bool known = false;
    BiosKey key{0, 0};
    std::string_view s(seq);
    if (s.size() >= 2 && s[0] == '[' && s[1] == '[') {
        // The Linux console's F1 to F5.
        if (s.size() == 3 && s[2] >= 'A' && s[2] <= 'E') {
            known = true;
            key = function_key(s[2] - 'A' + 1);
        }
    } else if (s.size() >= 2 && (s[0] == '[' || s[0] == 'O')) {
        // Parameters: numbers separated by ";", then one final character.
        int params[4] = {0, 0, 0, 0};
        int count = 0, value = -1;
        bool well_formed = true;
        for (size_t i = 1; i + 1 < s.size(); ++i) {
            char c = s[i];
            if (c >= '0' && c <= '9') {
                // No key has a number past 9999; a longer one is held there so
                // that it cannot overflow.
                if (value <= 9999) value = (value < 0 ? 0 : value) * 10 + (c - '0');
                if (value > 9999) well_formed = false;
            } else if (c == ';' && count < 3) {
                params[count++] = value < 0 ? 0 : value;
                value = -1;
            } else {
                well_formed = false;
            }
        }
        if (value >= 0 || count > 0) params[count++] = value < 0 ? 0 : value;
        char final = s.back();
        if (well_formed) {
            if (s[0] == 'O' && count == 0 && final >= 'j' && final <= 'y') {
                // The keypad in application mode: its characters.
                known = true;
                key = key_char("*+,-./0123456789"[final - 'j']);
            } else if (s[0] == 'O' && count == 0 && (final == 'M' || final == 'X')) {
                known = true;
                key = final == 'M' ? key_enter : key_char('=');
            } else if (final == '~' || final == '^' || final == '$' || final == '@') {
                // xterm's "n;m~"; rxvt marks Ctrl with "^", Shift with "$", both with "@".
                int mods = final == '~' ? modifier_bits(params[1])
                           : final == '^' ? mod_ctrl : final == '$' ? mod_shift : mod_ctrl | mod_shift;
                if (s[0] == '[' && count >= 1 && (final == '~' || count == 1)) key = tilde_key(params[0], mods, known);
            } else if (count <= 1 || (count == 2 && params[0] <= 1)) {
                // "A", xterm's "1;5A", and the modifier alone of older terminals:
                // "5A", "O5P".
                int m = count == 2 ? params[1] : count == 1 ? params[0] : 0;
                key = letter_key(final, modifier_bits(m), known);
            }
        }
    }
    if (!known) key = {0, 0};
    if (known_out) *known_out = known;
    return key;
}

BiosKey decode_key_name(const char* name) {
    // Curses names modified keys by the xterm capability and the modifier parameter.
    struct Named {
        const char* prefix;
        TermKey key;
    };
    static const Named names[] = {
        {"kUP", TermKey::up},     {"kDN", TermKey::down},     {"kLFT", TermKey::left},
        {"kRIT", TermKey::right}, {"kHOM", TermKey::home},    {"kEND", TermKey::end},
        {"kIC", TermKey::insert}, {"kDC", TermKey::del},      {"kPRV", TermKey::page_up},
        {"kNXT", TermKey::page_down},
    };
    std::string_view n(name ? name : "");
    for (const Named& e : names) {
        std::string_view p(e.prefix);
        if (n.size() != p.size() + 1 || n.substr(0, p.size()) != p) continue;
        char d = n.back();
        if (d < '2' || d > '8') return {0, 0};
        return modified_key(e.key, modifier_bits(d - '0'));
    }
    return {0, 0};
}

BiosKey decode_after_escape(const TermSource& source) {
    TermInput next = source.next(source.ctx);
    if (next.kind != TermInput::character || (next.value != '[' && next.value != 'O')) {
        if (next.kind == TermInput::character && next.value < 128 && alt_scan_code(static_cast<char>(next.value)))
            return key_scan(alt_scan_code(static_cast<char>(next.value)));
        if (next.kind != TermInput::nothing) source.put_back(source.ctx, next);
        return key_esc;
    }
    std::string seq(1, static_cast<char>(next.value));
    for (;;) {
        TermInput in = source.next(source.ctx);
        if (in.kind != TermInput::character) {
            // Esc and "[" or "O" typed by hand: "O" is Alt-O, "[" a character.
            if (seq.size() == 1) {
                if (seq[0] == 'O') {
                    if (in.kind != TermInput::nothing) source.put_back(source.ctx, in);
                    return key_scan(alt_scan_code('O'));
                }
                // One input goes back: the "[", which is what was typed first.
                source.put_back(source.ctx, {TermInput::character, '['});
                return key_esc;
            }
            if (in.kind != TermInput::nothing) source.put_back(source.ctx, in);
            return {0, 0};
        }
        uint32_t c = in.value;
        if (c >= 128) {
            source.put_back(source.ctx, in);
            return {0, 0};
        }
        seq.push_back(static_cast<char>(c));
        // A CSI sequence runs on through its parameter and intermediate characters
        // (0x20 to 0x3F) to a final one, but rxvt's "$" after a number ends it, and
        // the Linux console sends a second "["; an SS3 sequence has at most a
        // number or two before its letter.
        bool more;
        if (seq[0] == 'O') more = (c >= '0' && c <= '9') || c == ';';
        else if (c == '$') more = seq.find_first_not_of("[0123456789;$") != std::string::npos;
        else more = (c >= 0x20 && c <= 0x3F) || seq == "[[";
        if (!more || seq.size() >= 32) return decode_key_sequence(seq.c_str());
    }
}

int key_of_character(uint32_t wc, BiosKey& key) {
    if (wc == 10 || wc == 13) key = key_enter;
    else if (wc == 127 || wc == 8) key = key_backspace;
    else if (wc == 9) key = key_tab;
    else if (wc < 128) key = {static_cast<uint8_t>(wc), 0};
    else if (int pc = unicode_to_cp437(static_cast<char32_t>(wc)); pc >= 0)
        key = {static_cast<uint8_t>(pc), 0};
    else return 0;
    return 1;
}
