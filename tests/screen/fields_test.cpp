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
        {field_amount, "0", 3, " 0 "},
        {field_amount, "-5", 4, " <5>"},
        {field_amount, "-1234", 6, "1,234>"},
        {field_amount, "", 5, "     "},
        {field_right, "ABCDEF", 4, "CDEF"},
        {field_left, "ABCDEF", 4, "ABCD"},
        {field_left, "AB", 4, "AB  "},
        {field_right, "AB", 4, "  AB"},
        {field_ssn, "A123", 6, "A123  "},
        {field_ein, "123456789", 10, "12-3456789"},
        {field_spaced, "AB", 5, "A B  "},
        {field_spaced, "ABC", 5, "A B C"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(c.field(c.text, c.width), c.expected) << c.text << " in " << c.width;
}

// Amounts against field widths, on the screen and in the print formatter: a value
// that fits is shown whole; one that does not loses fraction digits from the
// right, then its whole fraction; a whole part that does not fit fills the field
// with "*". No case may show another number.
TEST(Fields, AmountsAgainstWidths) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    } const cases[] = {
        // fits
        {"123", 6, "  123 "},
        {"12.50", 8, "  12.50 "},
        {"1234.5", 9, " 1,234.5 "},
        {"-1234567.25", 15, " <1,234,567.25>"},
        {"0.7500", 8, " 0.7500 "},
        {"1000000", 10, "1,000,000 "},
        {"-999", 5, "<999>"},
        {"-.5", 4, "<.5>"},
        // fraction cut at the right, then dropped
        {"3.33333333333333", 15, "3.333333333333 "},
        {"3.33333333333333", 4, "3.3 "},
        {"3.33333333333333", 3, " 3 "},
        {"12.50", 6, "12.50 "},
        {"12.50", 5, "12.5 "},
        {"12.50", 4, " 12 "},
        {"-1234.56", 8, " <1,234>"},
        {"-1234.56", 9, "<1,234.5>"},
        {"-1234.56", 7, "<1,234>"},
        {"-1234.56", 6, "1,234>"},
        {"1000000.99", 10, "1,000,000 "},
        // whole part too wide: the marker, never the last digits
        {"1234", 4, "****"},
        {"1234", 5, "*****"},
        {"123456789012", 14, "**************"},
        {"123456789012", 16, "123,456,789,012 "},
        {"99999999999999999", 15, "***************"},
        {"100000042000", 14, "**************"},
        {"-1234", 5, "*****"},
        {"5", 1, "*"},
    };
    use_headless_backend();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(field_amount(c.text, c.width), c.expected);
        char buf[32];
        format_amount(buf, c.text, c.width);
        EXPECT_STREQ(buf, c.expected);
        set_cursor(0, 5);
        put_amount(c.text, 0x07, c.width);
        EXPECT_EQ(screen_text(0, 5, c.width), c.expected);
    }
}

// Social security and employer numbers: nine digits with their dashes or none are
// numbers and are shown dashed; anything else is no number and is shown as stored,
// never as part of a dashed number.
TEST(Fields, SocialSecurityAndEmployerNumbers) {
    struct Case {
        const char* text;
        bool ssn, ein;
        const char* ssn_shown;  // in 11 columns
        const char* ein_shown;  // in 10 columns
    } const cases[] = {
        {"123456789", true, true, "123-45-6789", "12-3456789"},
        {"123-45-6789", true, false, "123-45-6789", "**********"},
        {"12-3456789", false, true, "***********", "12-3456789"},
        {"12345", false, false, "***********", "**********"},
        {"123-45-", false, false, "***********", "**********"},
        {"1234567890", false, false, "***********", "**********"},
        {"123456789012", false, false, "***********", "**********"},
        {"12345678a", false, false, "***********", "**********"},
        {"123-456789", false, false, "***********", "**********"},
        {"123--456789", false, false, "***********", "**********"},
        {"-123456789", false, false, "-123456789 ", "-123456789"},
        {"Applied for", false, false, "Applied for", "Applied fo"},
        {"", false, false, "           ", "          "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_ssn(c.text), c.ssn);
        EXPECT_EQ(is_ein(c.text), c.ein);
        EXPECT_EQ(field_ssn(c.text, 11), c.ssn_shown);
        EXPECT_EQ(field_ein(c.text, 10), c.ein_shown);
    }
    // A field too narrow for the dashes shows the digits; narrower still, "*".
    EXPECT_EQ(field_ssn("123-45-6789", 9), "123456789");
    EXPECT_EQ(field_ein("123456789", 8), "********");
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
