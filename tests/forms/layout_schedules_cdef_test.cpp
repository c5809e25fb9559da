// Lines of Schedules C, D, E, F and SE that the computations, the print programs
// and the detail schedule catalogue address by number: each must be a value field
// with a format letter fit for its role, only the catalogued detail lines carry an
// upper-case letter, and the lines the print programs print together (row blocks,
// schedule lines with rows in the next lines' value areas, property columns) keep
// the screen rows those programs assume.
#include <map>

#include "forms/layout_fixture.h"

namespace {

// Carried lines (written by another form) stay typeable: "n". Lines the form's own
// computation always rewrites are protected: "p". Detail schedule totals: "N".
constexpr const char* kTyped = "n";
constexpr const char* kComputed = "p";
constexpr const char* kDetail = "N";

void add(std::vector<NamedLine>& out, int form, std::initializer_list<int> lines,
         const char* letters) {
    for (int l : lines) out.push_back({form, l, letters});
}

void add_range(std::vector<NamedLine>& out, int form, int first, int last, const char* letters) {
    for (int l = first; l <= last; ++l) out.push_back({form, l, letters});
}

// Screen row (1-based) of every line of a form, counted by row_end marks.
std::map<int, int> screen_rows(int form) {
    std::map<int, int> rows;
    auto it = LayoutIndex::get().by_form.find(form);
    if (it == LayoutIndex::get().by_form.end()) return rows;
    int row = 1;
    for (const LayoutLine* l : it->second) {
        rows[l->line] = row;
        if (l->row_end) ++row;
    }
    return rows;
}

const LayoutLine* line_of(int form, int line) { return LayoutIndex::get().find(form, line); }

// Lines that must share one screen row: a row block, whose columns a print program
// takes from the consecutive lines up to the first row end, or lines that print side
// by side (the property columns of Schedule E, the loss and gain columns of
// Schedule D). With `whole_row`, the lines are exactly the row.
struct RowGroup {
    int form;
    std::vector<int> lines;
    bool whole_row;
};

void expect_row_groups(const std::vector<RowGroup>& groups) {
    std::map<int, std::map<int, int>> rows_by_form;
    for (const RowGroup& g : groups) {
        if (!rows_by_form.count(g.form)) rows_by_form[g.form] = screen_rows(g.form);
        const std::map<int, int>& rows = rows_by_form[g.form];
        ASSERT_FALSE(g.lines.empty());
        SCOPED_TRACE("form " + std::to_string(g.form) + " lines from " +
                     std::to_string(g.lines.front()));
        ASSERT_TRUE(rows.count(g.lines.front()));
        int row = rows.at(g.lines.front());
        for (int l : g.lines) {
            ASSERT_TRUE(rows.count(l)) << "line " << l;
            EXPECT_EQ(rows.at(l), row) << "line " << l << " is not on the row of line "
                                       << g.lines.front();
        }
        if (g.whole_row) {
            int first = g.lines.front(), last = g.lines.back();
            if (rows.count(first - 1)) {
                EXPECT_NE(rows.at(first - 1), row) << "line " << first - 1;
            }
            if (rows.count(last + 1)) {
                EXPECT_NE(rows.at(last + 1), row) << "line " << last + 1;
            }
            EXPECT_EQ(last - first + 1, static_cast<int>(g.lines.size()));
        }
    }
}

std::vector<int> span(int first, int last) {
    std::vector<int> out;
    for (int l = first; l <= last; ++l) out.push_back(l);
    return out;
}

// Where a print program prints a line and continues on the same print line, the line
// must not end its row; where it sends the print line after a line, the line ends its
// row. A line whose value area receives a detail row needs room for a description and
// an 8-column amount.
struct RowShape {
    int form;
    int line;
    bool ends_row;
    int min_value_width;
};

void expect_row_shapes(const std::vector<RowShape>& shapes) {
    for (const RowShape& s : shapes) {
        const LayoutLine* l = line_of(s.form, s.line);
        ASSERT_NE(l, nullptr) << "form " << s.form << " line " << s.line;
        EXPECT_EQ(l->row_end != 0, s.ends_row) << "form " << s.form << " line " << s.line;
        EXPECT_GE(l->value_width, s.min_value_width) << "form " << s.form << " line " << s.line;
    }
}

}  // namespace

TEST(LayoutSchedulesCDEF, ScheduleCNamedLines) {
    std::vector<NamedLine> named;
    add(named, 4, {41, 42, 61, 67, 73, 75, 98, 99, 102, 103, 104, 105, 108}, kTyped);
    add_range(named, 4, 49, 60, kTyped);  // 58 is also a posting target of typed references
    add(named, 4, {64, 66, 68, 70, 71, 72, 76, 78, 80, 82, 84, 86, 88}, kTyped);
    add(named, 4, {43, 44, 45, 47, 69, 77, 91, 93, 100, 107, 109, 112, 113}, kComputed);
    add(named, 4, {46, 81, 83, 85, 87, 89, 90, 106}, kDetail);
    add(named, 4, {110}, "t");  // whose business: T or S
    // A posting target in the reference examples: any value field will do.
    add(named, 4, {31}, "nbyt");
    expect_named_lines(named);
    expect_detail_lines_exactly(4, {46, 81, 83, 85, 87, 89, 90, 106});
}

TEST(LayoutSchedulesCDEF, ScheduleDNamedLines) {
    std::vector<NamedLine> named;
    add(named, 5, {13, 14, 15, 16, 22, 23, 24, 25, 39, 40, 41, 42, 48, 49, 50, 51}, kDetail);
    // 56 is carried from Schedule B and 57 from Form 4797: typeable.
    add(named, 5, {26, 27, 28, 29, 30, 52, 53, 54, 55, 56, 57, 58}, kTyped);
    add(named, 5, {104, 105, 106, 107, 108, 111}, kTyped);
    add(named, 5, {17, 31, 32, 33, 43, 59, 60, 61, 64, 66, 73, 74, 75, 112}, kComputed);
    add_range(named, 5, 77, 82, kComputed);
    add_range(named, 5, 85, 94, kComputed);
    expect_named_lines(named);
    std::vector<int> detail;
    for (int first : {10, 19, 36, 45})
        for (int l = first; l < first + 7; ++l) detail.push_back(l);
    expect_detail_lines_exactly(5, detail);
}

TEST(LayoutSchedulesCDEF, PrintedLinesKeepTheirRows) {
    expect_row_shapes({
        // Schedule C: line 80 continues into the first other-expense row (81); each
        // left-column line 82, 84, 86, 88 is followed by a row in the value area of
        // the next line; line 90 follows the fifth row on its print line.
        {4, 80, false, 1}, {4, 81, true, 20}, {4, 82, false, 1}, {4, 83, true, 20},
        {4, 84, false, 1}, {4, 85, true, 20}, {4, 86, false, 1}, {4, 87, true, 20},
        {4, 88, false, 1}, {4, 89, false, 20}, {4, 90, true, 10},
    });
}

TEST(LayoutSchedulesCDEF, RowBlocksAndSideBySideLines) {
    expect_row_groups({
        // Schedule D transaction blocks: description, two dates, sales price, cost,
        // loss, gain.
        {5, span(10, 16), true}, {5, span(19, 25), true},
        {5, span(36, 42), true}, {5, span(45, 51), true},
        // Loss and gain columns of one line.
        {5, {28, 29}, false}, {5, {31, 32}, false}, {5, {54, 55}, false}, {5, {59, 60}, false},
    });
    // The first column of a row block shows "Schedule attached", so it is no amount
    // column; the amount columns print the block's totals.
    for (int first : {10, 19, 36, 45}) {
        const LayoutLine* l = line_of(5, first);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->format, 'T') << "Schedule D line " << first;
    }
}
