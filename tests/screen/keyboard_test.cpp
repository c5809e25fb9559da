#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/keyboard.h"
#include "screen/keyboard_input.h"
#include "screen/video_text.h"
#include "settings/settings.h"

namespace {

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        use_headless_backend();
        reset_key_input();
        restore_defaults();
        clear_screen(0x07);
    }
};

TEST_F(Keyboard, KeyCodesAndInsertIndicator) {
    script_key(key_char('a'));
    script_key(key_scan(scan_ins));
    script_key(BiosKey{200, 0});
    script_key(key_scan(scan_ins));
    read_key();
    EXPECT_EQ(keys.last_key, 'a');
    read_key();
    EXPECT_EQ(keys.last_key, 0);
    EXPECT_EQ(keys.last_scan, scan_ins);
    EXPECT_EQ(keys.insert_mode, 1);
    EXPECT_EQ(screen_text(62, 0, 3), "Ins");
    EXPECT_EQ(screen_attr(62, 0), colour(slot_data_hi));
    read_key();
    EXPECT_LT(keys.last_key, 0);
    EXPECT_EQ(keys.last_char, 200);
    read_key();
    EXPECT_EQ(keys.insert_mode, 0);
    EXPECT_EQ(screen_text(62, 0, 3), "   ");
}

TEST_F(Keyboard, LockIndicatorsRestoreTheCursor) {
    keyboard.shift_flags = shift_caps | shift_num;
    set_cursor(7, 9);
    show_lock_indicators();
    EXPECT_EQ(screen_text(66, 0, 4), "Caps");
    EXPECT_EQ(screen_text(71, 0, 3), "Num");
    EXPECT_EQ(get_cursor(), (9 << 8) | 7);
}

TEST_F(Keyboard, KeyWaitingKeepsTheKey) {
    EXPECT_EQ(bios_key_waiting(), 0);
    script_text("x");
    EXPECT_EQ(bios_key_waiting(), 1);
    EXPECT_EQ(bios_key_waiting(), 1);
    read_key();
    EXPECT_EQ(keys.last_char, 'x');
    EXPECT_EQ(bios_key_waiting(), 0);
}

struct PromptCase {
    const char* name;
    char first;
    std::vector<BiosKey> rest;
    int width, minimum, maximum;
    int expected;
    int beeps;
};

TEST_F(Keyboard, PromptNumber) {
    const PromptCase cases[] = {
        {"two digits complete by themselves", '1', {key_char('2')}, 2, 1, 99, 12, 0},
        {"enter completes", '7', {key_enter}, 2, 1, 32, 7, 0},
        {"zero is out of range and starts over", '0', {key_enter, key_char('5'), key_enter}, 2, 1, 99, 5, 1},
        {"esc gives 0", '3', {key_esc}, 2, 1, 99, 0, 0},
        {"backspace removes", '4', {key_backspace, key_char('6'), key_enter}, 2, 1, 99, 6, 0},
        {"backspace on empty beeps", '4', {key_backspace, key_backspace, key_char('8'), key_enter}, 2, 1, 99, 8, 1},
        {"other key empties", '4', {key_char('x'), key_char('9'), key_enter}, 2, 1, 99, 9, 1},
        {"too big starts over", '4', {key_char('0'), key_char('3')}, 2, 1, 32, 0, 1},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        use_headless_backend();
        for (BiosKey k : c.rest) script_key(k);
        if (c.expected == 0 && c.beeps == 1) script_key(key_esc);
        keys.last_char = static_cast<uint8_t>(c.first);
        keys.last_key = c.first;
        EXPECT_EQ(prompt_number(10, 1, c.width, c.minimum, c.maximum), c.expected);
        EXPECT_EQ(headless.beeps, c.beeps);
    }
}

}  // namespace

namespace {

TEST(KeyboardLocks, CapsLockChangesTheIndicatorWhileWaiting) {
    use_headless_backend();
    reset_key_input();
    restore_defaults();
    clear_screen(0x07);
    script_lock_change(shift_caps);
    script_lock_change(shift_caps | shift_num);
    script_text("z");
    read_key();
    EXPECT_EQ(keys.last_char, 'z');  // the lock changes delivered no key
    EXPECT_EQ(screen_text(66, 0, 4), "Caps");
    EXPECT_EQ(screen_text(71, 0, 3), "Num");
    EXPECT_GE(headless.presents, 2);  // shown while still waiting
}

}  // namespace

namespace {

TEST(KeyScripts, ReadableNotation) {
    use_headless_backend();
    EXPECT_EQ(script_keys("1,5<Enter><F9><C-End><Alt-f><<>x<PgDn>"), 1);
    std::vector<std::pair<int, int>> got;
    for (BiosKey k : headless.keys) got.emplace_back(k.ch, k.scan);
    std::vector<std::pair<int, int>> want = {{'1', 0}, {',', 0}, {'5', 0}, {13, scan_enter},
                                             {0, scan_f9}, {0, scan_ctrl_end}, {0, 33},
                                             {'<', 0}, {'x', 0}, {0, scan_pgdn}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(script_keys("<Nope>"), 0);
    EXPECT_EQ(script_keys("<F13>"), 0);
}

}  // namespace
