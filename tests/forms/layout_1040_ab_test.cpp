// Lines of Form 1040 and Schedules A and B that the print programs print as one
// print line share one screen row, and the lines that receive detail rows have
// room for them. (The named lines of every form are checked against their line
// tables in layout_line_tables_test.cpp.)
#include "forms/layout_fixture.h"

namespace {

// Where a print program prints a line followed by the next on the same print line
// (schedule lines, rows in a value area, row blocks), the two must share a screen
// row; where it prints a line alone, the line ends its row. A line whose value area
// receives detail rows needs room for a description and an 8-column amount.
struct RowShape {
    int form;
    int line;
    bool ends_row;
    int min_value_width;
};

const LayoutLine* line_of(int form, int line) { return LayoutIndex::get().find(form, line); }

}  // namespace

TEST(LayoutForm1040AB, PrintedLinesKeepTheirRows) {
    const std::vector<RowShape> shapes = {
        // Form 1040: other income prints its detail row, then continues with line 103.
        {1, 102, false, 20}, {1, 103, true, 12},
        // Schedule A schedule lines and the rows printed into the next line's value.
        {2, 6, true, 25},    {2, 7, false, 25},  {2, 8, true, 10},
        {2, 15, false, 25},  {2, 16, true, 10},  {2, 37, false, 25}, {2, 38, true, 10},
        {2, 48, false, 25},  {2, 49, true, 10},  {2, 55, true, 25},  {2, 56, false, 25},
        {2, 57, true, 10},
        // Schedule B row blocks: a description column and an amount column per row.
        {3, 3, false, 30},   {3, 4, true, 10},   {3, 6, false, 30},  {3, 7, true, 10},
        {3, 12, false, 30},  {3, 13, true, 10},
    };
    for (const RowShape& s : shapes) {
        const LayoutLine* l = line_of(s.form, s.line);
        ASSERT_NE(l, nullptr) << "form " << s.form << " line " << s.line;
        EXPECT_EQ(l->row_end != 0, s.ends_row) << "form " << s.form << " line " << s.line;
        EXPECT_GE(l->value_width, s.min_value_width) << "form " << s.form << " line " << s.line;
    }
}
