// The rows of a detail schedule on paper: which schedule belongs to a line, how
// many rows it holds, and one row composed from its columns. Shared by the form
// print programs and the supporting schedule pages.
#pragma once
#include <string>
#include <vector>

struct Cell;

// One printed column of a schedule row: blank columns before the value (which
// carry the label in simulated mode, when it is set), the value's width and its
// format letter.
struct PrintColumn {
    int gap = 0;
    int width = 0;
    char letter = 't';
    std::string label;
    int line = 0;  // the form's own line of the column in a row block, 0 for none
};

struct PrintSchedule {
    int found = 0;       // the line has a schedule of its own in the catalogue
    int first_line = 0;  // line of column 0
    int columns = 0;     // columns of the schedule (cells of lines first_line ...)
    int inline_rows = 0;
    int rows = 0;         // highest row (sub-line below 100) holding a cell
    int current_row = 1;  // the row the next print_detail_row prints
    // How the row is laid out; may hold more columns than the schedule (layout
    // lines of a row block past the schedule's last column print blanks).
    std::vector<PrintColumn> layout;
    // First cell of each column at or after the current row.
    std::vector<const Cell*> column_cursor;
    // Where the last schedule's cells ended: schedules are mostly taken in the
    // order of their lines, so each search starts near where the last stopped.
    const Cell* after_last = nullptr;
};

extern PrintSchedule print_schedule;

// Forgets every schedule and cell pointer: at the start of each printed page,
// since the cells may have changed since the last one.
void reset_print_schedule();

// 1 when a layout line with this format letter and value width carries a detail
// schedule: an upper-case letter on a line with a value field.
int carries_schedule(char letter, int value_width);

// Takes the detail schedule of the current form and line (the catalogue's
// entry, current row 1) and counts its rows. A line without an entry of its own
// has no schedule: 0 rows.
void take_schedule();
// The same for the catalogue entry already in detail_entry (the schedule open in
// the detail editor).
void take_current_entry();
// The column layout of the catalogue: its gaps, widths and type letters.
void use_catalogue_layout();
// The row `current_row` composed from its columns into line_buffer at `col`,
// ending the line's content after it; the current row advances. A row past 99
// or without cells prints blanks.
void print_detail_row(int col);
// The cell of the current form and multiple at (line, sub-line), searched from
// near `near` (any cell, or null).
const Cell* cell_near(const Cell* near, int line, int subline);
