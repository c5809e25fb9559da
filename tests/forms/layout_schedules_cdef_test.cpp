// Lines of Schedules C, D, E, F and SE that the print programs print together (row
// blocks, schedule lines with rows in the next lines' value areas, property
// columns) keep the screen rows those programs assume.
#include <map>

#include "forms/layout_fixture.h"

namespace {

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

std::vector<int> span_lines(int first, int last) {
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

TEST(LayoutSchedulesCDEF, PrintedLinesKeepTheirRows) {
    expect_row_shapes({
        // Schedule C: line 80 continues into the first other-expense row (81); each
        // left-column line 82, 84, 86, 88 is followed by a row in the value area of
        // the next line; line 90 follows the fifth row on its print line.
        {4, 80, false, 1}, {4, 81, true, 20}, {4, 82, false, 1}, {4, 83, true, 20},
        {4, 84, false, 1}, {4, 85, true, 20}, {4, 86, false, 1}, {4, 87, true, 20},
        {4, 88, false, 1}, {4, 89, false, 20}, {4, 90, true, 10},
        // Schedule F: line 67 continues into the first other-expense row (68); line 70
        // is followed by the second row in line 71's value; the third row starts a
        // print line at column 0 in line 73's value and line 74 follows it.
        {7, 67, false, 1}, {7, 68, false, 20}, {7, 70, false, 1}, {7, 71, false, 20},
        {7, 72, true, 1}, {7, 73, false, 20}, {7, 74, true, 10},
    });
}

TEST(LayoutSchedulesCDEF, RowBlocksAndSideBySideLines) {
    expect_row_groups({
        // Schedule D transaction blocks: description, two dates, sales price, cost,
        // loss, gain.
        {5, span_lines(10, 16), true}, {5, span_lines(19, 25), true},
        {5, span_lines(36, 42), true}, {5, span_lines(45, 51), true},
        // Loss and gain columns of one line.
        {5, {28, 29}, false}, {5, {31, 32}, false}, {5, {54, 55}, false}, {5, {59, 60}, false},
        // Schedule E row blocks: page 1 other expenses, page 2 partnership names and
        // amounts, estate and trust names and amounts.
        {6, span_lines(84, 87), true}, {6, span_lines(146, 151), true},
        {6, span_lines(156, 160), true}, {6, span_lines(173, 174), true},
        {6, span_lines(178, 181), true},
        // Properties A, B and C (and the totals column) side by side.
        {6, {26, 27, 28, 29}, true}, {6, {30, 31, 32, 33}, true}, {6, {56, 57, 58, 59}, true},
        {6, {92, 93, 94, 95}, true}, {6, {100, 101, 102, 103}, true},
        {6, {35, 36, 37}, true}, {6, {38, 39, 40}, true}, {6, {41, 42, 43}, true},
        {6, {44, 45, 46}, true}, {6, {47, 48, 49}, true}, {6, {50, 51, 52}, true},
        {6, {60, 61, 62}, true}, {6, {63, 64, 65}, true}, {6, {66, 67, 68}, true},
        {6, {72, 73, 74}, true}, {6, {75, 76, 77}, true}, {6, {78, 79, 80}, true},
        {6, {104, 105, 106}, true}, {6, {113, 114, 115}, true}, {6, {116, 117, 118}, true},
        {6, {119, 120, 121}, true}, {6, {131, 132, 133}, true},
    });
    // The first column of a row block shows "Schedule attached", so it is no amount
    // column; the amount columns print the block's totals.
    for (int first : {10, 19, 36, 45}) {
        const LayoutLine* l = line_of(5, first);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->format, 'T') << "Schedule D line " << first;
    }
    // Schedule E page 2 prints a row label ("B|", "C|", ...) in the label of each
    // block's first column on its follow-on lines.
    for (int first : {146, 156, 173, 178}) {
        const LayoutLine* l = line_of(6, first);
        ASSERT_NE(l, nullptr);
        EXPECT_GE(l->label_width, 2) << "Schedule E line " << first;
    }
}
