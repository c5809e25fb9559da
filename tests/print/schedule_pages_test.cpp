// The steps of the print programs and the supporting schedule pages, case by
// case where the expected print files do not show them.
#include <string>

#include "detail/detail_catalogue.h"
#include "forms/layout.h"
#include "forms/position.h"
#include "print/form_programs.h"
#include "print/print.h"
#include "print/print_lines.h"
#include "print/schedule_pages.h"
#include "print/schedule_rows.h"
#include "print_fixture.h"
#include "screen/fields.h"

namespace {

void store_cell(int form, int line, int subline, const char* text) {
    Position saved = pos;
    pos.cur_form = form;
    pos.cur_multiple = 1;
    pos.cur_line = line;
    pos.cur_subline = subline;
    store.cell_cursor = find_forward(store.cell_head);
    cell_store(text);
    pos = saved;
}

void at_form_start(int form) {
    pos.cur_form = form;
    pos.cur_multiple = 1;
    go_to_form_start();
    reset_print_schedule();
    line_buffer.clear();
}

// A line carries a detail schedule only by an upper-case letter on a line with a
// value field: blanks, digits, punctuation and lower case do not.
TEST(CarriesSchedule, UpperCaseLettersOnValueLinesOnly) {
    struct Case {
        char letter;
        int value_width;
        int carries;
    } cases[] = {{'A', 1, 1},  {'N', 12, 1}, {'T', 38, 1}, {'Z', 5, 1}, {'T', 0, 0}, {' ', 12, 0},
                 {'0', 12, 0}, {'9', 12, 0}, {'@', 12, 0}, {'[', 12, 0}, {'n', 12, 0}, {'\0', 12, 0}};
    for (const Case& c : cases) EXPECT_EQ(carries_schedule(c.letter, c.value_width), c.carries) << c.letter;
}

using ProgramSteps = PrintTest;

// Schedule A line 15 (other taxes, one row on the form): its value field by the
// rows of its schedule. The line's own cell never prints there.
TEST_F(ProgramSteps, ScheduleLineValueField) {
    struct Case {
        const char* name;
        int first_row, last_row;  // rows typed, none when first_row is 0
        int total;                // a total cell at sub-line 100
        int rows;
        std::string value;
    } cases[] = {
        {"empty, own cell only", 0, 0, 0, 0, std::string(38, ' ')},
        {"a total only", 0, 0, 1, 0, std::string(38, ' ')},
        {"one row fits", 1, 1, 1, 1, field_left("Tax 1", 29) + " " + "    101 "},
        {"two rows", 1, 2, 0, 2, field_left("Schedule attached", 38)},
        {"row 99 alone", 99, 99, 0, 99, field_left("Schedule attached", 38)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell_free_all();
        store_cell(2, 15, 1, "999");
        for (int r = c.first_row; c.first_row && r <= c.last_row; ++r) {
            std::string n = std::to_string(r);
            store_cell(2, 102, r, ("Tax " + n).c_str());
            store_cell(2, 103, r, std::to_string(100 + r).c_str());
        }
        if (c.total) store_cell(2, 103, 100, "555");
        at_form_start(2);
        EXPECT_EQ(print_schedule_line(15, 0, 0), c.rows);
        EXPECT_EQ(line_buffer, std::string(13, ' ') + c.value);
    }
}

// Rows up to sub-line 99 and columns past the line buffer: the buffer holds at
// most its 254 characters, whatever the column a row or field starts at.
TEST_F(ProgramSteps, TheLineBufferIsNeverOverrun) {
    for (int r = 1; r <= 99; ++r) store_cell(5, 200, r, ("Stock " + std::to_string(r)).c_str());
    at_form_start(5);
    pos.cur_line = 10;
    take_schedule();
    EXPECT_EQ(print_schedule.rows, 99);
    use_catalogue_layout();
    print_schedule.current_row = 99;
    print_detail_row(230);
    ASSERT_EQ(line_buffer.size(), 254u);
    EXPECT_EQ(line_buffer.substr(230), field_left("Stock 99", 12) + std::string(12, ' '));
    EXPECT_EQ(print_schedule.current_row, 100);
    // Past row 99 a row prints blanks.
    print_detail_row(0);
    EXPECT_EQ(line_buffer, std::string(71, ' '));
    put_in_line(253, "abc");
    put_in_line(300, "x");
    EXPECT_EQ(line_buffer.size(), 254u);
    EXPECT_EQ(line_buffer.substr(252), " a");
    // Layout lines that run past the buffer's end are cut there: Form 1040's
    // name and number from column 220 of a print line (the margin is 4).
    store_cell(1, 5, 1, "SMITH JOHN");
    at_form_start(1);
    settings.print_form_type = 2;
    settings.tab_table[1][1] = 4;
    EXPECT_EQ(print_lines(5, 6, 220), 0);
    printer_end_job();
    std::string line = std::string(220, ' ') + field_left("Use IRS   Name", 15) + "SMITH JOHN" + std::string(9, ' ');
    EXPECT_EQ(printed(), std::string(4, ' ') + line + "\r\n");
}

// On the screen the lines that paper underlines by printing over them are
// followed by a line feed, so the rule shows on the row below.
TEST_F(ProgramSteps, OnTheScreenTheUnderlinedLinesFeed) {
    store_cell(1, 5, 1, "SMITH JOHN");
    store_cell(2, 100, 1, "Eyeglasses");
    settings.print_to_printer = 0;
    settings.pause_between_forms = 0;
    pos.cur_form = 2;
    pos.cur_multiple = 1;
    pos.cur_line = 6;
    detail_lookup();
    print_current_schedule();
    const std::string rule(73, '_');
    // The page ends on row 23: the row, the underlines and the total; above them
    // the headings and their rule, the title, the reference.
    EXPECT_EQ(screen_row(23), field_left(std::string(40, ' ') + " " + std::string(14, '='), 80));
    EXPECT_EQ(screen_row(20), field_left("Eyeglasses", 80));
    EXPECT_EQ(screen_row(19), field_left(rule, 80));
    EXPECT_EQ(screen_row(18), field_left("Description                                      Amount", 80));
    EXPECT_EQ(screen_row(17), field_left("Schedule A, Line 1(c) - Other medical expense", 80));
    EXPECT_EQ(screen_row(15), std::string(80, ' '));
    EXPECT_EQ(screen_row(14), field_left(rule, 80));
    EXPECT_EQ(screen_row(11), field_left(rule, 80));
    EXPECT_EQ(screen_row(10), field_left("Form 1040", 69) + field_left("1987", 11));
    EXPECT_EQ(screen_row(9), field_left("SMITH JOHN", 80));
}

}  // namespace
