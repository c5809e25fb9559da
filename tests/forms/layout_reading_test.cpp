// Checks that every form reads as its paper form does: its first row names the form,
// and no text on a row runs into what follows it, so that no two captions, column
// headings or a caption and its value read as one word.
#include <cctype>

#include "forms/layout_fixture.h"

namespace {

struct Row {
    std::vector<const LayoutLine*> lines;
};

std::vector<Row> rows_of(const std::vector<const LayoutLine*>& lines) {
    std::vector<Row> rows(1);
    for (const LayoutLine* l : lines) {
        rows.back().lines.push_back(l);
        if (l->row_end) rows.emplace_back();
    }
    if (rows.back().lines.empty()) rows.pop_back();
    return rows;
}

// The label as the screen shows it: cut or padded to its width.
std::string shown_label(const LayoutLine* l) {
    std::string s = l->label.substr(0, l->label_width);
    s.resize(l->label_width, ' ');
    return s;
}

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A value field whose text can fill its last column. Amounts keep their last column
// for the blank or ">", right-aligned texts keep it blank, and a check box wider
// than one column shows "X" and blanks.
bool fills_its_field(const LayoutLine* l) {
    if (std::string("npNPrR").find(l->format) != std::string::npos) return false;
    if (std::string("bByY").find(l->format) != std::string::npos) return l->value_width < 2;
    return true;
}

// A column letter such as "(e)" right after a word ("Cost or(f)"), or a question
// run into its answer ("business?Yes"). "(s)" is a plural ending ("Name(s)").
bool runs_together(const std::string& s) {
    auto word_end = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || std::string(".,:;").find(c) != std::string::npos; };
    for (size_t i = 1; i + 2 < s.size(); ++i)
        if (s[i] == '(' && s[i + 2] == ')' && s[i + 1] >= 'a' && s[i + 1] <= 'z' && s[i + 1] != 's' &&
            word_end(s[i - 1]))
            return true;
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i] == '?' && std::isalpha(static_cast<unsigned char>(s[i + 1]))) return true;
    return false;
}

TEST(LayoutReading, EveryFormStartsWithItsTitle) {
    for (const auto& [form, lines] : LayoutIndex::get().by_form) {
        std::string title = form_title(form);
        title.erase(title.find_last_not_of(' ') + 1);
        std::string first;
        std::vector<Row> rows = rows_of(lines);
        for (const LayoutLine* l : rows.front().lines)
            first += shown_label(l) + std::string(l->value_width, ' ');
        first.erase(0, first.find_first_not_of(' '));
        EXPECT_EQ(lower(first.substr(0, title.size())), lower(title))
            << "form " << form << " begins \"" << first << "\"";
    }
}

TEST(LayoutReading, NoTextRunsIntoTheNext) {
    ASSERT_TRUE(runs_together("(d) Sales  (e) Cost or(f) LOSS"));
    ASSERT_TRUE(runs_together("(d) Taxable inc.(e) Income from"));
    ASSERT_TRUE(runs_together("used for business?Yes"));
    ASSERT_FALSE(runs_together("Name(s) as shown, section 168(f)(1), columns (b)(i) and (c)"));
    for (const auto& [form, lines] : LayoutIndex::get().by_form) {
        for (const Row& row : rows_of(lines)) {
            for (size_t i = 0; i < row.lines.size(); ++i) {
                const LayoutLine* l = row.lines[i];
                const LayoutLine* next = i + 1 < row.lines.size() ? row.lines[i + 1] : nullptr;
                std::string label = shown_label(l);
                SCOPED_TRACE("form " + std::to_string(form) + " line " + std::to_string(l->line) +
                             " \"" + label + "\"");
                EXPECT_FALSE(runs_together(label));
                // "A|" is the printed row mark of Schedule E's Part II and III blocks.
                bool captioned = !blank(label) && label != "A|";
                if (l->value_width > 0) {
                    if (captioned) {
                        EXPECT_EQ(label.back(), ' ') << "the caption runs into its value";
                    }
                    if (next && fills_its_field(l) && next->label_width > 0) {
                        EXPECT_EQ(shown_label(next)[0], ' ') << "the value runs into the next caption";
                    }
                } else if (next && captioned && label.back() != ' ') {
                    std::string after = shown_label(next);
                    EXPECT_TRUE(!after.empty() && after[0] == ' ') << "the caption runs into the next";
                }
            }
        }
    }
}

}  // namespace
