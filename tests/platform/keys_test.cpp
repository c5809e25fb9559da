#include <gtest/gtest.h>

#include <vector>

#include "platform/keys.h"

// Keys with Alt, Shift or Ctrl get the scan codes a PC BIOS gives them, so every
// reader refuses them as it refuses any key it does not know.
TEST(Keys, ModifiedKeysTakeThePcScanCodes) {
    struct Case {
        int terminal_f;  // function key number as the terminal reports it
        int scan;
    } cases[] = {
        {1, 59}, {10, 68}, {11, 133}, {12, 134},    // plain
        {13, 84}, {22, 93}, {23, 135}, {24, 136},   // Shift
        {25, 94}, {34, 103}, {35, 137}, {36, 138},  // Ctrl
        {37, 94}, {46, 103},                         // Ctrl and Shift read as Ctrl
        {49, 104}, {58, 113}, {59, 139}, {60, 140},  // Alt
        {0, 0}, {61, 0},                             // none
    };
    for (const Case& c : cases) {
        BiosKey k = function_key(c.terminal_f);
        EXPECT_EQ(k.ch, 0) << c.terminal_f;
        EXPECT_EQ(k.scan, c.scan) << c.terminal_f;
    }
    EXPECT_EQ(alt_scan_code('f'), 33);
    EXPECT_EQ(alt_scan_code('Q'), 16);
    EXPECT_EQ(alt_scan_code('1'), 120);
    EXPECT_EQ(alt_scan_code('9'), 128);
    EXPECT_EQ(alt_scan_code('0'), 129);
    EXPECT_EQ(alt_scan_code('-'), 130);
    EXPECT_EQ(alt_scan_code('='), 131);
    EXPECT_EQ(alt_scan_code('/'), 0);
    EXPECT_EQ(alt_scan_code('['), 0);
}

// What terminals send after Esc, decoded as the BIOS would report the key: xterm and
// tmux (CSI and SS3, with modifiers), the VT220's numbered keys, rxvt and the Linux
// console. A sequence that names no key decodes as known = false and {0, 0}.
TEST(Keys, EscapeSequencesDecodeToPcKeys) {
    struct Case {
        const char* seq;
        int ch, scan;
        bool known;
    } const cases[] = {
        {"[A", 0, 72, true}, {"[B", 0, 80, true}, {"[C", 0, 77, true}, {"[D", 0, 75, true},
        {"OA", 0, 72, true}, {"OD", 0, 75, true},
        {"[H", 0, 71, true}, {"[F", 0, 79, true}, {"OH", 0, 71, true}, {"OF", 0, 79, true},
        {"[1~", 0, 71, true}, {"[4~", 0, 79, true}, {"[7~", 0, 71, true}, {"[8~", 0, 79, true},
        {"[2~", 0, 82, true}, {"[3~", 0, 83, true}, {"[5~", 0, 73, true}, {"[6~", 0, 81, true},
        {"[E", 0, 76, true}, {"[Z", 0, 15, true},
        // modified cursor keys: Shift as plain, Ctrl and Alt the enhanced keyboard's
        {"[1;2A", 0, 72, true}, {"[1;5A", 0, 141, true}, {"[1;3A", 0, 152, true},
        {"[1;5D", 0, 115, true}, {"[1;5C", 0, 116, true}, {"[1;5H", 0, 119, true},
        {"[1;5F", 0, 117, true}, {"[5;5~", 0, 132, true}, {"[6;5~", 0, 118, true},
        {"[6;2~", 0, 81, true}, {"[3;5~", 0, 147, true}, {"[1;7A", 0, 0, true},
        {"[7^", 0, 119, true}, {"[8^", 0, 117, true}, {"[2$", 0, 82, true},
        // function keys: SS3 and CSI F1-F4, the VT220's numbers, modifiers
        {"OP", 0, 59, true}, {"OS", 0, 62, true}, {"[P", 0, 59, true},
        {"[11~", 0, 59, true}, {"[15~", 0, 63, true}, {"[17~", 0, 64, true},
        {"[21~", 0, 68, true}, {"[23~", 0, 133, true}, {"[24~", 0, 134, true},
        {"[1;2P", 0, 84, true}, {"O2P", 0, 84, true}, {"[1;5R", 0, 96, true},
        {"[1;3S", 0, 107, true}, {"[17;2~", 0, 89, true}, {"[21;5~", 0, 103, true},
        {"[24;3~", 0, 140, true}, {"[15;6~", 0, 98, true}, {"[25~", 0, 84, true},
        {"[34~", 0, 91, true},
        {"[[A", 0, 59, true}, {"[[E", 0, 63, true},
        // the keypad in application mode
        {"Op", '0', 0, true}, {"Oy", '9', 0, true}, {"On", '.', 0, true},
        {"Ok", '+', 0, true}, {"OM", 13, 28, true},
        // unknown: swallowed
        {"[99~", 0, 0, false}, {"[16~", 0, 0, false}, {"[J", 0, 0, false},
        {"[<0;3;4M", 0, 0, false}, {"[27;5;9~", 0, 0, false}, {"[?1$", 0, 0, false},
        {"Oz", 0, 0, false}, {"[2;3;4A", 0, 0, false}, {"[[Z", 0, 0, false}, {"[", 0, 0, false},
        // a number far past any key's (it once overflowed)
        {"[276276276276276276276276276~", 0, 0, false}, {"[1;99999999999A", 0, 0, false},
    };
    for (const Case& c : cases) {
        bool known = !c.known;
        BiosKey k = decode_key_sequence(c.seq, &known);
        EXPECT_EQ(known, c.known) << c.seq;
        EXPECT_EQ(k.ch, c.ch) << c.seq;
        EXPECT_EQ(k.scan, c.scan) << c.seq;
    }
}

// What follows an Esc, read from a terminal input by input: Esc alone gives the
// next input back, Alt with a key, a whole sequence to its end, and a sequence
// cut short is swallowed with only what came after it given back.
TEST(Keys, InputAfterEscape) {
    struct Source {
        std::vector<TermInput> inputs;
        size_t at = 0;
        std::vector<TermInput> given_back;
    };
    auto next = [](void* ctx) -> TermInput {
        auto* s = static_cast<Source*>(ctx);
        return s->at < s->inputs.size() ? s->inputs[s->at++] : TermInput{};
    };
    auto back = [](void* ctx, TermInput in) { static_cast<Source*>(ctx)->given_back.push_back(in); };
    auto chars = [](const char* text) {
        std::vector<TermInput> v;
        for (const char* p = text; *p; ++p) v.push_back({TermInput::character, static_cast<uint8_t>(*p)});
        return v;
    };
    struct Case {
        std::vector<TermInput> inputs;
        int ch, scan;
        size_t read;
        std::vector<uint32_t> given_back;
    };
    const Case cases[] = {
        {{}, 27, 1, 0, {}},                                  // Esc alone
        {chars("x"), 0, alt_scan_code('x'), 1, {}},          // Alt-X
        {chars("!"), 27, 1, 1, {'!'}},                       // Esc, then a key without Alt
        {chars("[A"), 0, 72, 2, {}},                         // Up
        {chars("[17~x"), 0, 64, 4, {}},                      // F6, the x left to read
        {chars("O"), 0, alt_scan_code('O'), 1, {}},          // Alt-O
        {chars("["), 27, 1, 1, {'['}},                       // Esc and "[" typed by hand
        {chars("[99~"), 0, 0, 4, {}},                        // unknown: swallowed
        {{{TermInput::character, '['}, {TermInput::character, '1'}, {TermInput::character, 0xFC}},
         0, 0, 3, {0xFC}},                                   // cut by a character past ASCII
    };
    for (const Case& c : cases) {
        Source s{c.inputs, 0, {}};
        BiosKey k = decode_after_escape(TermSource{next, back, &s});
        EXPECT_EQ(k.ch, c.ch) << c.inputs.size();
        EXPECT_EQ(k.scan, c.scan) << c.inputs.size();
        EXPECT_EQ(s.at, c.read);
        ASSERT_EQ(s.given_back.size(), c.given_back.size());
        for (size_t i = 0; i < c.given_back.size(); ++i) EXPECT_EQ(s.given_back[i].value, c.given_back[i]);
    }
}

// The names curses gives the modified keys it reads itself.
TEST(Keys, CursesNamesOfModifiedKeys) {
    EXPECT_EQ(decode_key_name("kUP5").scan, 141);
    EXPECT_EQ(decode_key_name("kHOM5").scan, 119);
    EXPECT_EQ(decode_key_name("kEND5").scan, 117);
    EXPECT_EQ(decode_key_name("kNXT5").scan, 118);
    EXPECT_EQ(decode_key_name("kPRV3").scan, 153);
    EXPECT_EQ(decode_key_name("kLFT2").scan, 75);
    EXPECT_EQ(decode_key_name("kDC5").scan, 147);
    EXPECT_EQ(decode_key_name("kUP").scan, 0);
    EXPECT_EQ(decode_key_name("kUP9").scan, 0);
    EXPECT_EQ(decode_key_name("kxIN").scan, 0);
    EXPECT_EQ(decode_key_name(nullptr).scan, 0);
}
