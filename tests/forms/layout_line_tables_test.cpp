// The line table of every form against the assembled layout file: each line a
// table names is a value field whose format letter fits its role, and the lines
// that carry a detail schedule are exactly those with an upper-case letter.
#include <cctype>
#include <cstring>

#include "forms/layout_fixture.h"
#include "forms/lines/line_table.h"

namespace {

bool all_upper(const char* letters) {
    if (!*letters) return false;
    for (const char* p = letters; *p; ++p)
        if (!std::isupper(static_cast<unsigned char>(*p))) return false;
    return true;
}

}  // namespace

TEST(LayoutLineTables, EveryNamedLineFitsItsRole) {
    const LayoutIndex& ix = LayoutIndex::get();
    ASSERT_FALSE(ix.by_form.empty());
    for (const auto& [form, lines] : ix.by_form) {
        SCOPED_TRACE("form " + std::to_string(form));
        LineTable table = line_table(form_of(form));
        std::vector<NamedLine> named;
        std::vector<int> detail;
        for (int i = 0; i < table.count; ++i) {
            const LineEntry& e = table.entries[i];
            // A detail schedule's own column lies outside the layout.
            if (!*e.role.letters) {
                EXPECT_GT(e.line, max_line(form)) << "line " << e.line;
                continue;
            }
            named.push_back({form, e.line, e.role.letters});
            if (all_upper(e.role.letters)) detail.push_back(e.line);
        }
        expect_named_lines(named);
        expect_detail_lines_exactly(form, detail);
    }
}

TEST(LayoutLineTables, EveryLineIsListedOnceWithALabelForEachName) {
    for (int form = 0; form < form_index_count; ++form) {
        LineTable table = line_table(form_of(form));
        for (int i = 0; i < table.count; ++i) {
            const LineEntry& e = table.entries[i];
            SCOPED_TRACE("form " + std::to_string(form) + " line " + std::to_string(e.line));
            EXPECT_EQ(*e.name == 0, *e.label == 0) << "a named line needs its paper label";
            for (int j = i + 1; j < table.count; ++j) {
                EXPECT_NE(table.entries[j].line, e.line);
                if (*e.name) {
                    EXPECT_STRNE(table.entries[j].name, e.name);
                }
            }
        }
        EXPECT_EQ(line_entry(form_of(form), 0), nullptr);
    }
    const LineEntry* wages = line_entry(Form::form_1040, 86);
    ASSERT_NE(wages, nullptr);
    EXPECT_STREQ(wages->label, "7");
    EXPECT_EQ(wages->role.kind, LineKind::detail_total);
    EXPECT_EQ(wages->role.column, 303);
    EXPECT_EQ(line_entry(Form::form_1040, 93)->role.from, Form::schedule_d);
}
