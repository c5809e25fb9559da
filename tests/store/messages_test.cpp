#include <gtest/gtest.h>

#include "platform/headless.h"
#include "settings/settings.h"
#include "store/messages.h"

namespace {

TEST(Messages, TableAndUnknownCodes) {
    EXPECT_EQ(message_text(1), "File does not exist.");
    EXPECT_EQ(message_text(67), "Unexpected printer errror");
    EXPECT_EQ(message_text(99), "Protected cell");
    EXPECT_EQ(message_text(7), "7 Unexpected disk error :  ");
    EXPECT_EQ(message_text(0), "0 Unexpected disk error :  ");
}

TEST(Messages, ShownWithDetailBeepAndOneKey) {
    use_headless_backend();
    restore_defaults();
    message_code = 7;
    script_key(key_f(1));
    script_text("x");
    show_message("detail");
    EXPECT_EQ(message_code, 0);
    EXPECT_EQ(headless.beeps, 1);
    EXPECT_EQ(screen_row(1).substr(0, 35), "7 Unexpected disk error :    detail");
    EXPECT_EQ(screen_row(1).substr(35), std::string(45, ' '));
    EXPECT_EQ(screen_row(2), std::string(80, ' '));  // cleared after the key
    ASSERT_EQ(headless.keys.size(), 1u);                // only the function key was taken
}

}  // namespace
