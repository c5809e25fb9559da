// Checks that hold for every form in the assembled layout file: numbering without
// gaps, the catalogue's row count, rows within 80 columns and text lines within 98.
#include <fstream>
#include <map>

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

// What a preparer types must show whole: amounts of 1,000,000 (ten columns with the
// trailing blank), full social security and employer numbers, and a left-aligned
// value that does not run into the text of its label. Fields that only ever hold
// small numbers (counts, percentages, miles) are listed as such.
TEST(LayoutContract, FieldsHoldWhatIsTypedInThem) {
    const std::map<int, std::vector<int>> small_numbers = {
        {1, {29, 34, 40, 46, 48, 53, 59, 61, 66, 72, 74, 80, 84, 122}},  // 6a-6e counts
        {14, {3, 16}},                                                    // persons, percent
        {17, {1, 2, 3}},                                                  // miles
        {20, {130, 131, 132, 133, 134, 135, 137, 138, 139, 140, 141, 142, 144, 145, 146,
              147, 148, 149, 151, 152, 153, 154, 155, 156}},             // vehicle miles
    };
    auto is_small = [&](int form, int line) {
        auto it = small_numbers.find(form);
        if (it == small_numbers.end()) return false;
        for (int l : it->second)
            if (l == line) return true;
        return false;
    };
    const LayoutIndex& ix = LayoutIndex::get();
    for (const auto& [form, lines] : ix.by_form) {
        for (const LayoutLine* l : lines) {
            if (l->value_width == 0) continue;
            SCOPED_TRACE("form " + std::to_string(form) + " line " + std::to_string(l->line));
            switch (l->format) {
            case 'n': case 'p': case 'N':
                if (!is_small(form, l->line)) {
                    EXPECT_GE(l->value_width, 10);
                }
                break;
            case 's': case 'S':
                EXPECT_GE(l->value_width, 11);
                break;
            case 'e': case 'E':
                EXPECT_GE(l->value_width, 10);
                break;
            default:
                break;
            }
            bool left_aligned = std::string("npNrR").find(l->format) == std::string::npos;
            std::string shown = l->label.substr(0, l->label_width);
            shown.resize(l->label_width, ' ');
            // "A|" is the printed row mark of Schedule E's Part II and III blocks.
            if (left_aligned && !shown.empty() && shown != "A|") {
                EXPECT_EQ(shown.back(), ' ') << "value runs into the label \"" << shown << "\"";
            }
        }
    }
}
