// The print program of every form page: which lines it prints and how, through
// print_lines, print_heading and send_line, and the lines that can carry a
// detail schedule, whose rows print on the form's own lines when they fit.
#pragma once

// A page's program; it runs with the form, multiple and page current, the cell
// and layout cursors at the form's start and the page's margin in force.
using PageProgram = void (*)();

// The program of page 1 or 2 of `form`, null when the page has none (the page
// then shows its prompts and ends with nothing in between).
PageProgram page_program(int form, int page);

// How a row block's columns are rearranged for its print lines (their labels
// show in simulated mode; the dividend columns' widths apply in every mode).
enum class Arrangement {
    plain,
    interest_labels,     // Schedule B interest: a blank label, then "|  |" on the follow-on lines
    dividend_columns,    // Schedule B dividends: the first and last column only, "|  |" after the first line
    partner_row_labels,  // Schedule E page 2: "B|", "C|", ... before the follow-on lines
    expense_follow_on,   // Form 4562 page 1: no label in column 0 on the follow-on line
};

// The steps of the programs, on the current form and multiple. Each does nothing
// once print_abort is set.
//
// Line x's label at column c and, in its value field, the first row of its
// detail schedule when the rows fit on the form, "Schedule attached" when they
// do not, blanks when there are none; sent as a line when asked. Returns the
// rows.
int print_schedule_line(int x, int c, int sent);
// Line x's label at column c and the schedule's next row in the value area of
// the schedule line before it; sent when asked. Returns the column after line x.
int print_row_in_value(int x, int c, int sent);
// The first print line of the row block of line x at column c: the schedule's
// first row when the rows fit, else the block's own values with "Schedule
// attached". Returns the rows.
int print_row_block(int x, int c, Arrangement arrangement);
// A follow-on line of a row block: the next row when the rows fit, else the
// block's line without values.
void print_block_line(int rows, int c);
