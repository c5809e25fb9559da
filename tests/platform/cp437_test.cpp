#include <gtest/gtest.h>

#include "platform/cp437.h"

TEST(Cp437, BoxCharactersAndTheRoundTrip) {
    EXPECT_EQ(cp437_to_unicode(0xDA), U'\u250C');
    EXPECT_EQ(cp437_to_unicode(0xC4), U'\u2500');
    EXPECT_EQ(cp437_to_unicode(0xB3), U'\u2502');
    EXPECT_EQ(cp437_to_unicode(0xAF), U'\u00BB');  // the directory mark
    EXPECT_EQ(cp437_to_unicode('A'), U'A');
    EXPECT_EQ(unicode_to_cp437(U'\u00E9'), 0x82);  // e acute typed on a UTF-8 terminal
    EXPECT_EQ(unicode_to_cp437(U'\u4E00'), -1);
    for (int c = 128; c < 256; ++c) EXPECT_EQ(unicode_to_cp437(cp437_to_unicode(static_cast<uint8_t>(c))), c);
}
