#include <gtest/gtest.h>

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
