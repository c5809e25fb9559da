#include <gtest/gtest.h>

#include <cstring>

#include "platform/headless.h"
#include "screen/fields.h"
#include "screen/video_text.h"

namespace {

struct FieldCase {
    std::string (*field)(std::string_view, int);
    const char* text;
    int width;
    const char* expected;
};

TEST(Fields, FieldRules) {
    const FieldCase cases[] = {
        {field_amount, "1234567", 12, "  1,234,567 "},
        {field_amount, "-1234567", 12, " <1,234,567>"},
        {field_amount, "1234", 4, "234 "},
        {field_amount, "1234", 5, ",234 "},
        {field_amount, "0", 3, " 0 "},
        {field_amount, "-5", 4, " <5>"},
        {field_amount, "-1234", 6, "1,234>"},
        {field_amount, "", 5, "     "},
        {field_amount, "123", 6, "  123 "},
        {field_amount, "12.50", 8, "  12.50 "},
        {field_amount, "1234.5", 9, " 1,234.5 "},
        {field_amount, "-1234567.25", 15, " <1,234,567.25>"},
        {field_amount, "0.7500", 8, " 0.7500 "},
        {field_right, "ABCDEF", 4, "CDEF"},
        {field_left, "ABCDEF", 4, "ABCD"},
        {field_left, "AB", 4, "AB  "},
        {field_right, "AB", 4, "  AB"},
        {field_ssn, "123456789012", 11, "123-45-6789"},
        {field_ssn, "A123", 6, "A123  "},
        {field_ssn, "12345", 11, "123-45-    "},
        {field_ein, "12345", 10, "12-345    "},
        {field_ein, "123456789", 10, "12-3456789"},
        {field_spaced, "AB", 5, "A B  "},
        {field_spaced, "ABC", 5, "A B C"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.field(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

TEST(Fields, WidthZeroChangesNothing) {
    use_headless_backend();
    clear_screen(0x07);
    set_cursor(5, 5);
    put_amount("123", 0x70, 0);
    put_left("abc", 0x70, 0);
    put_ssn("123", 0x70, 0);
    EXPECT_EQ(get_cursor(), (5 << 8) | 5);
    EXPECT_EQ(screen_attr(5, 5), 0x07);
    char buf[8] = "keep";
    format_amount(buf, "12", 0);
    format_left(buf, "12", 0);
    EXPECT_STREQ(buf, "keep");
}

TEST(Fields, ScreenWritersAndBuffers) {
    use_headless_backend();
    clear_screen(0x07);
    set_cursor(2, 3);
    put_amount("-1234", 0x1F, 8);
    EXPECT_EQ(screen_text(2, 3, 8), " <1,234>");
    EXPECT_EQ(screen_attr(9, 3), 0x1F);
    EXPECT_EQ(get_cursor() & 0xFF, 10);

    char buf[16];
    std::memset(buf, 'x', sizeof buf);
    format_ein(buf, "123456789", 0);  // width 0 leaves the buffer alone
    EXPECT_EQ(buf[0], 'x');
    format_ein(buf, "123456789", 10);
    EXPECT_STREQ(buf, "12-3456789");
    format_fill(buf, 3, '-');
    EXPECT_STREQ(buf, "---");
}

TEST(Fields, PackedDateAndTime) {
    use_headless_backend();
    clear_screen(0x07);
    unsigned date = (1987 - 1980) * 512 + 3 * 32 + 5;
    unsigned time = 9 * 2048 + 7 * 32;
    set_cursor(0, 0);
    put_text(std::string(20, '#'), 0x07);
    set_cursor(0, 0);
    put_date_time(date, time, 0x07);
    EXPECT_EQ(screen_text(0, 0, 16), " 3-05-87   9:07#");
    EXPECT_EQ(get_cursor() & 0xFF, 16);
    // Near the end of a row the pen continues on the next row, as after any write.
    set_cursor(70, 3);
    put_date_time(date, time, 0x07);
    EXPECT_EQ(get_cursor(), (4 << 8) | 6);
    EXPECT_EQ(field_date_time((2003 - 1980) * 512 + 12 * 32 + 31, 23 * 2048 + 59 * 32),
              "12-31-03  23:59");
}

}  // namespace
