#include <gtest/gtest.h>

#include <cstdio>

#include "forms/layout.h"

namespace {

TEST(LayoutParser, Columns) {
    struct Case {
        const char* text;
        int form, line, lw, vw, end;
        char format;
        const char* label;
    } cases[] = {
        {" 1  14015 1nWages", 1, 1, 40, 15, 1, 'n', "Wages"},
        {" 2  7 5 0 0 Heading", 2, 7, 5, 0, 0, ' ', "Heading"},
        {"40 12       ", 40, 12, 0, 0, 0, ' ', ""},
        {" 3", 3, 0, 0, 0, 0, 0, ""},
        {"", 0, 0, 0, 0, 0, 0, ""},
        {" 1 1x40 5 1p", 1, 1, 40, 5, 1, 'p', ""},  // reading stops at the first non-digit
        {"xx  5 3 3 1tLabel with   blanks  ", 0, 5, 3, 3, 1, 't', "Label with   blanks  "},
    };
    for (const Case& c : cases) {
        LayoutLine l;
        parse_layout_line(c.text, l);
        EXPECT_EQ(l.form, c.form) << c.text;
        EXPECT_EQ(l.line, c.line) << c.text;
        EXPECT_EQ(l.label_width, c.lw) << c.text;
        EXPECT_EQ(l.value_width, c.vw) << c.text;
        EXPECT_EQ(l.row_end, c.end) << c.text;
        EXPECT_EQ(l.format, c.format) << c.text;
        EXPECT_EQ(l.label, c.label) << c.text;
    }
}

TEST(LayoutParser, MalformedFilesAreCutOrSkippedNeverCrash) {
    const char* path = "/tmp/ledgra-layout-malformed";
    std::FILE* f = std::fopen(path, "wb");
    std::fputs(" 1  14015 1nWages\r\n", f);                 // CR LF ending
    std::fputs("99  1 5 5 1nno such form\n", f);            // form outside the catalogue
    std::fputs(" 1999 5 5 1nline past the form\n", f);      // line past the form's last
    std::fputs(" 1  29999 1nwidths too wide\n", f);         // cut to 80 columns
    std::fputs(" 2  1 9 9 1n", f);
    for (int i = 0; i < 200; ++i) std::fputc('L', f);      // a label past the buffer
    std::fputs("\n\n", f);                                   // an empty line
    std::fputs(" 2  2 5 5 1nno newline at the end", f);
    std::fclose(f);
    free_layout_lines();
    ASSERT_EQ(read_layout_lines(path), 0);
    std::vector<const LayoutLine*> lines;
    for (LayoutLine* l = layout.layout_head; l; l = l->next) lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]->label, "Wages");
    EXPECT_EQ(lines[1]->label_width + lines[1]->value_width, 80);
    EXPECT_EQ(lines[2]->label.size(), 98u - 12u);
    EXPECT_EQ(lines[3]->label, "no newline at the end");
    EXPECT_EQ(lines[3]->prev, lines[2]);
    EXPECT_EQ(layout.layout_tail, lines[3]);
    EXPECT_EQ(read_layout_lines("/tmp/ledgra-no-such-layout"), 1);
    free_layout_lines();
}

}  // namespace
