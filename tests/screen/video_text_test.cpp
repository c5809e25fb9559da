#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/video.h"
#include "screen/video_text.h"

namespace {

class VideoText : public ::testing::Test {
protected:
    void SetUp() override { use_headless_backend(); clear_screen(0x07); }
    static int col() { return get_cursor() & 0xFF; }
    static int row() { return get_cursor() >> 8; }
};

TEST_F(VideoText, PenRulesOfTextAndBlanks) {
    set_cursor(10, 3);
    put_text("", 0x1F);
    EXPECT_EQ(col(), 10);
    put_blanks(0, 0x1F);
    EXPECT_EQ(col(), 10);
    EXPECT_EQ(screen_attr(10, 3), 0x07);

    set_cursor(75, 4);
    put_text("ABCDEFGHIJ", 0x1F);
    EXPECT_EQ(screen_text(75, 4, 5), "ABCDE");
    EXPECT_EQ(screen_text(0, 5, 5), "FGHIJ");
    EXPECT_EQ(row(), 5);
    EXPECT_EQ(col(), 5);
    EXPECT_EQ(screen_attr(2, 5), 0x1F);

    set_cursor(0, 0);
    put_char('Q', 0x70);
    put_blanks(3, 0x70);
    EXPECT_EQ(col(), 4);
    EXPECT_EQ(screen_text(0, 0, 4), "Q   ");
    EXPECT_EQ(screen_attr(3, 0), 0x70);

    set_cursor(78, 24);
    put_text("XYZ", 0x07);  // runs off the screen: the overflow is dropped
    EXPECT_EQ(screen_text(78, 24, 2), "XY");
}

TEST_F(VideoText, ClearsAndRectangles) {
    set_cursor(5, 2);
    put_text("hello world", 0x07);
    set_cursor(10, 2);
    clear_to_eol(0x30);
    EXPECT_EQ(screen_text(5, 2, 5), "hello");
    EXPECT_EQ(screen_text(10, 2, 70), std::string(70, ' '));
    EXPECT_EQ(screen_attr(79, 2), 0x30);
    EXPECT_EQ(col(), 10);

    fill_rect(2, 10, 3, 2, 0x40);
    EXPECT_EQ(screen_attr(4, 11), 0x40);
    EXPECT_EQ(screen_attr(5, 11), 0x07);
    EXPECT_EQ(col(), 2);
    EXPECT_EQ(row(), 10);

    clear_screen(0x1E);
    EXPECT_EQ(screen_attr(79, 24), 0x1E);
    EXPECT_EQ(get_cursor(), 0);
}

TEST_F(VideoText, BoxAndVerticalLine) {
    draw_box(10, 5, 3, 2, 0x0F);
    EXPECT_EQ(screen_text(10, 5, 5), "\xDA\xC4\xC4\xC4\xBF");
    EXPECT_EQ(screen_text(10, 6, 5), "\xB3   \xB3");
    EXPECT_EQ(screen_text(10, 7, 5), "\xB3   \xB3");
    EXPECT_EQ(screen_text(10, 8, 5), "\xC0\xC4\xC4\xC4\xD9");
    EXPECT_EQ(screen_text(10, 9, 5), "     ");
    EXPECT_EQ(col(), 11);
    EXPECT_EQ(row(), 6);

    set_cursor(1, 1);
    draw_vline(40, 20, 3, 0x0F);
    EXPECT_EQ(screen_text(40, 20, 1) + screen_text(40, 22, 1), "\xB3\xB3");
    EXPECT_EQ(screen_text(40, 23, 1), " ");
    EXPECT_EQ(get_cursor(), (1 << 8) | 1);
}

TEST_F(VideoText, Scrolling) {
    for (int r = 0; r < 25; ++r) {
        set_cursor(0, r);
        put_text(std::string(80, static_cast<char>('A' + r)), 0x07);
    }
    scroll_rows_up(4, 23, 2, 0x1F);
    EXPECT_EQ(screen_text(0, 4, 1), "G");
    EXPECT_EQ(screen_text(0, 21, 1), "X");
    EXPECT_EQ(screen_row(22), std::string(80, ' '));
    EXPECT_EQ(screen_row(23), std::string(80, ' '));
    EXPECT_EQ(screen_attr(0, 23), 0x1F);
    EXPECT_EQ(screen_text(0, 24, 1), "Y");
    EXPECT_EQ(get_cursor(), (23 << 8) | 0);

    scroll_rows_down(4, 23, 1, 0x07);
    EXPECT_EQ(screen_row(4), std::string(80, ' '));
    EXPECT_EQ(screen_text(0, 5, 1), "G");
    EXPECT_EQ(get_cursor(), (4 << 8) | 0);

    // A window scroll leaves the columns outside it alone.
    scroll_window_up(10, 5, 19, 7, 1, 0x70);
    EXPECT_EQ(screen_text(9, 5, 2), "GH");
    EXPECT_EQ(screen_text(10, 7, 10), std::string(10, ' '));
    EXPECT_EQ(screen_text(20, 7, 1), "I");
    EXPECT_EQ(get_cursor(), (7 << 8) | 10);
    scroll_window_down(10, 5, 19, 7, 1, 0x70);
    EXPECT_EQ(screen_text(10, 5, 10), std::string(10, ' '));
    EXPECT_EQ(screen_text(10, 6, 1), "H");
    EXPECT_EQ(get_cursor(), (5 << 8) | 10);
}

TEST_F(VideoText, MonochromeChosenWithoutColour) {
    headless.colour = 0;
    select_video_buffer();
    EXPECT_EQ(video.monochrome, 1);
    headless.colour = 1;
    select_video_buffer();
    EXPECT_EQ(video.monochrome, 0);
}

}  // namespace
