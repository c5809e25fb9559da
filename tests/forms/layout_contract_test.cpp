// Checks that hold for every form in the assembled layout file: numbering without
// gaps, the catalogue's row count, rows within 80 columns and text lines within 98.
#include <fstream>

#include "forms/layout_fixture.h"

TEST(LayoutContract, EveryFormMatchesTheCatalogue) {
    const LayoutIndex& ix = LayoutIndex::get();
    ASSERT_FALSE(ix.by_form.empty());
    int previous_form = 0;
    for (const auto& [form, lines] : ix.by_form) {
        SCOPED_TRACE("form " + std::to_string(form));
        EXPECT_GT(form, previous_form);
        previous_form = form;
        EXPECT_GT(form_rows(form), 0) << "form without a layout in the catalogue";
        ASSERT_EQ(static_cast<int>(lines.size()), max_line(form));
        int rows = 0, width = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const LayoutLine* l = lines[i];
            EXPECT_EQ(l->line, static_cast<int>(i) + 1);
            width += l->label_width + l->value_width;
            EXPECT_LE(width, 80) << "row " << rows + 1 << " too wide at line " << l->line;
            EXPECT_LE(static_cast<int>(l->label.size()), l->label_width)
                << "label of line " << l->line << " does not fit its width";
            if (l->value_width > 0) {
                EXPECT_NE(l->format, ' ') << "line " << l->line;
                EXPECT_NE(l->format, 0) << "line " << l->line;
            }
            if (l->row_end) {
                ++rows;
                width = 0;
            }
        }
        EXPECT_TRUE(lines.back()->row_end) << "the last line must end its row";
        EXPECT_EQ(rows, form_rows(form));
    }
}

TEST(LayoutContract, FileLinesFitTheReadBuffer) {
    std::ifstream in(LEDGRA_LAYOUT_FILE);
    ASSERT_TRUE(in.good());
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        EXPECT_LE(text.size(), 98u) << "text line " << n;
        EXPECT_EQ(text.find('\r'), std::string::npos) << "text line " << n;
    }
}

TEST(LayoutContract, FormsAppearInAscendingOrder) {
    const LayoutIndex& ix = LayoutIndex::get();
    int last = 0;
    for (const LayoutLine& l : ix.lines) {
        EXPECT_GE(l.form, last);
        last = l.form;
    }
}
