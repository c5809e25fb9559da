// Lines of Form 1040 and Schedules A and B that the computations, the print
// programs, the settings file and the detail schedule catalogue address by number:
// each must be a value field with a format letter fit for its role, only the
// catalogued detail lines carry an upper-case letter, and the lines the print
// programs print as one print line share one screen row.
#include "forms/layout_fixture.h"

namespace {

// Carried lines (written by another form) stay typeable: "n". Lines the form's own
// computation always rewrites are protected: "p". Boxes: "b" or "y".
constexpr const char* kTyped = "n";
constexpr const char* kComputed = "p";
constexpr const char* kBox = "by";

std::vector<NamedLine> lines_of(int form, std::initializer_list<int> lines, const char* letters) {
    std::vector<NamedLine> out;
    for (int l : lines) out.push_back({form, l, letters});
    return out;
}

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

TEST(LayoutForm1040AB, Form1040NamedLines) {
    std::vector<NamedLine> named = {
        {1, 5, "t"},   {1, 6, "s"},   {1, 8, "t"},    {1, 9, "ts"},   {1, 11, "t"},
        {1, 102, "T"}, {1, 111, "t"}, {1, 112, "ts"}, {1, 156, "t"},
    };
    auto add = [&](std::vector<NamedLine> more) { named.insert(named.end(), more.begin(), more.end()); };
    add(lines_of(1, {18, 20, 22, 24, 31, 32, 117, 118, 119, 120, 123, 126, 139, 140, 183}, kBox));
    add(lines_of(1, {29, 84, 104, 114, 115, 116, 122, 131, 133, 134, 135, 143, 146, 147, 151,
                     152, 161, 162, 163, 169, 170, 177, 178, 179, 182},
                 kComputed));
    add(lines_of(1, {34, 48, 61, 74, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100,
                     101, 105, 106, 107, 108, 109, 110, 113, 129, 141, 142, 144, 145, 148, 150,
                     153, 154, 155, 157, 158, 159, 160, 164, 165, 166, 167, 168, 171, 172, 173,
                     174, 175, 176, 180, 184},
                 kTyped));
    add(lines_of(1, {86, 103}, "N"));
    // The six preparer texts kept in the settings file.
    add(lines_of(1, {196, 197, 198, 199, 200, 201}, "tsebyr"));
    expect_named_lines(named);
    expect_detail_lines_exactly(1, {86, 102, 103});
}

TEST(LayoutForm1040AB, ScheduleANamedLines) {
    std::vector<NamedLine> named;
    auto add = [&](std::vector<NamedLine> more) { named.insert(named.end(), more.begin(), more.end()); };
    add(lines_of(2, {3, 4, 12, 13, 23, 27, 28, 43, 45, 46}, kTyped));
    add(lines_of(2, {9, 10, 11, 17, 31, 32, 41, 50, 52, 53, 59}, kComputed));
    // Totals of the detail schedules.
    add(lines_of(2, {8, 16, 29, 30, 34, 38, 39, 40, 49, 57}, "N"));
    // Value areas of schedule lines, which print the first detail rows.
    add(lines_of(2, {6, 7, 15, 37, 48, 55, 56}, "TN"));
    expect_named_lines(named);
    expect_detail_lines_exactly(2, {6, 7, 8, 15, 16, 29, 30, 34, 37, 38, 39, 40, 48, 49, 55, 56, 57});
}

TEST(LayoutForm1040AB, ScheduleBNamedLines) {
    std::vector<NamedLine> named;
    auto add = [&](std::vector<NamedLine> more) { named.insert(named.end(), more.begin(), more.end()); };
    add(lines_of(3, {8, 14, 15, 16, 17, 18}, kComputed));
    add(lines_of(3, {4, 7, 13}, "N"));
    // First columns of the row blocks: a row block prints "Schedule attached" there and
    // the totals of its N and P columns, so the description column is no amount.
    add(lines_of(3, {3, 6, 12}, "T"));
    expect_named_lines(named);
    expect_detail_lines_exactly(3, {3, 4, 6, 7, 12, 13});
}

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
