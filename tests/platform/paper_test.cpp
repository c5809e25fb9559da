#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/paper.h"

namespace {

// A page as lines "ROW:TEXT", "ROW+DOTSd:TEXT" for a line moved down by dots,
// with " u:MARKS" after a line that has underlined columns ("_" under each).
std::vector<std::string> shown(const PrintedPage& page) {
    std::vector<std::string> lines;
    for (const PrintedLine& l : page.lines) {
        std::string s = std::to_string(l.row);
        if (l.dots) s += (l.dots > 0 ? "+" : "") + std::to_string(l.dots) + "d";
        s += ":" + l.text();
        std::string marks;
        for (const PrintedCell& c : l.cells) marks.push_back(c.underline ? '_' : ' ');
        while (!marks.empty() && marks.back() == ' ') marks.pop_back();
        if (!marks.empty()) s += " u:" + marks;
        lines.push_back(s);
    }
    return lines;
}

std::vector<std::vector<std::string>> pages_of(const std::string& bytes, int page_length = 66) {
    std::vector<std::vector<std::string>> pages;
    for (const PrintedPage& p : print_on_paper(bytes, page_length)) pages.push_back(shown(p));
    return pages;
}

// What the printer's byte stream puts on paper: a table of streams.
TEST(Paper, ControlBytesAndSequences) {
    using Pages = std::vector<std::vector<std::string>>;
    const std::string rule19(19, '_');
    struct Case {
        const char* what;
        std::string bytes;
        int page_length;
        Pages pages;
    } cases[] = {
        {"lines with their margin; an empty line moves the paper", "    Line one\r\n\r\n  two\r\n", 66,
         {{"0:    Line one", "2:  two"}}},
        {"CR without LF: the underscores underline the line above them",
         "Form 1040      1987\r" + rule19 + "\r\n", 66, {{"0:Form 1040      1987 u:" + rule19}}},
        {"underscores on a fresh line are characters", "  ___\r\n", 66, {{"0:  ___"}}},
        {"underscores later on the same pass are characters", "Name ___\r\n", 66, {{"0:Name ___"}}},
        {"the test line: ESC 8 prints nothing, its underscore underlines what is printed over it",
         "    \x1B" "8_\r\r    Name\r\n", 66, {{"0:    Name u:    _"}}},
        {"a backspace and an underscore underline the character", "A\b_B\r\n", 66, {{"0:AB u:_"}}},
        {"a character over another replaces it", "AB\rX\r\n", 66, {{"0:XB"}}},
        {"the LaserJet move shifts what follows by its dots, up or down",
         "    \x1B*p+10Y\rtext\r\nmore\r\n\x1B*p-4Y\rup\r\n", 66,
         {{"0+10d:text", "1+10d:more", "2+6d:up"}}},
        {"text before the move on the same line stays where it was", "ab\x1B*p+25Ycd\r\n", 66,
         {{"0:ab", "0+25d:  cd"}}},
        {"a form feed starts the next page and returns the head", "a\r\n\x0C" "b\r\n", 66, {{"0:a"}, {"0:b"}}},
        {"a form feed at the top of a page wastes no sheet", "\x0C\ra\r\n\x0C\r\x0C\r", 66, {{"0:a"}}},
        {"the page length starts a new page", "1\r\n2\r\n3\r\n4\r\n", 3, {{"0:1", "1:2", "2:3"}, {"0:4"}}},
        {"a job ending at the page length has no empty page after it", "1\r\n2\r\n3\r\n", 3,
         {{"0:1", "1:2", "2:3"}}},
        {"a page that the paper moved on is a page, printed or not", "\r\n\x0C\r" "x\r\n", 66, {{}, {"0:x"}}},
        {"a job that never moved the paper is one empty page", "\r\x1B" "8", 66, {{}}},
        {"other escapes print nothing: ESC E, LaserJet data after W", "\x1B" "Ex\x1B*b3Wabcy\x1B(s1p10H\r\n", 66,
         {{"0:xy"}}},
        {"a sequence cut off at the end of the job prints nothing", "z\x1B*p+1", 66, {{"0:z"}}},
        {"a sequence broken off by a control byte: the byte still acts", "ab\x1B*p5\rX\r\n", 66, {{"0:Xb"}}},
        {"a tab goes to the next multiple of 8, other control bytes print nothing", "a\tb\x0F\x12\x7F" "c\r\n", 66,
         {{"0:a       bc"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(pages_of(c.bytes, c.page_length), c.pages) << c.what;
}

// Letter paper at 10 characters and 6 lines to the inch; a wider page is set
// narrower as a whole so that its widest line fits (trailing blanks do not
// count), a longer page has its lines closer.
TEST(Paper, PageGeometry) {
    struct Case {
        std::string line;
        int page_length;
        double pitch, line_height, left;
    } cases[] = {
        {std::string(80, 'x'), 66, 7.2, 12, 21.6},
        {"x" + std::string(150, ' '), 66, 7.2, 12, 21.6},
        {std::string(120, 'x'), 66, 4.8, 12, 14.4},
        {std::string(254, 'x'), 66, 7.2 * 80 / 254, 12, 3 * 7.2 * 80 / 254},
        {"x", 88, 7.2, 9, 21.6},
        {"x", 20, 7.2, 12, 21.6},
    };
    for (const Case& c : cases) {
        std::vector<PrintedPage> pages = print_on_paper(c.line + "\r\n", c.page_length);
        ASSERT_EQ(pages.size(), 1u);
        PageGeometry g = page_geometry(pages[0], c.page_length);
        EXPECT_DOUBLE_EQ(g.pitch, c.pitch) << c.line.size();
        EXPECT_DOUBLE_EQ(g.line, c.line_height) << c.page_length;
        EXPECT_DOUBLE_EQ(g.left, c.left);
        EXPECT_LE(g.x_of(pages[0].width()), g.width - 14.4);
        EXPECT_LE(c.page_length * g.line, g.height);
    }
    // The LaserJet's dots are 1/300 inch whatever the line height.
    PrintedLine moved;
    moved.row = 2;
    moved.dots = 25;
    EXPECT_DOUBLE_EQ(PageGeometry{}.top_of(moved), 24 + 6);
}

// Code page 437 as Courier shows it: accented letters and Latin 1 signs as
// themselves, the rest by the nearest ASCII; never a byte that the Windows
// Latin 1 encoding leaves undefined or a control character.
TEST(Paper, CodePage437InCourier) {
    struct Case {
        uint8_t cp437, shown;
    } cases[] = {
        {'A', 'A'},   {0x82, 0xE9}, {0x81, 0xFC}, {0x9C, 0xA3}, {0xAB, 0xBD}, {0x9F, 0x83},
        {0xDA, '+'},  {0xC4, '-'},  {0xB3, '|'},  {0xCD, '='},  {0xBA, '|'},  {0xCE, '+'},
        {0xB0, '#'},  {0xDB, '#'},  {0xE0, 'a'},  {0xE1, 0xDF}, {0xE3, 'p'},  {0xF3, '<'},
        {0xF8, 0xB0}, {0xFD, 0xB2}, {0xFF, 0xA0},
    };
    for (const Case& c : cases) EXPECT_EQ(courier_char(c.cp437), c.shown) << int(c.cp437);
    for (int b = 0x80; b <= 0xFF; ++b) {
        uint8_t s = courier_char(static_cast<uint8_t>(b));
        EXPECT_TRUE(s >= 0x20 && s != 0x7F && s != 0x81 && s != 0x8D && s != 0x8F && s != 0x90 && s != 0x9D &&
                    s != '?')
            << b;
    }
}

}  // namespace
