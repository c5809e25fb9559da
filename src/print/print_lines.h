// Composing print lines from a form's layout lines and cells, for the print
// programs of the form pages.
#pragma once
#include <string>
#include <string_view>

struct Cell;
struct CellKey;

// The print line being composed: fields are written into it at given columns
// and it is sent as one line (at most line_buffer_size characters).
inline constexpr int line_buffer_size = 254;
extern std::string line_buffer;

// The first cell at or after `k`, walking from `near` forward or back (null:
// from where the store's index places k's copy); null when every cell is below
// `k`. Printing reads the
// store in order, so each search starts close to its cell.
const Cell* seek_cell(const Cell* near, const CellKey& k);

// Sends line_buffer with the given counts and empties it.
void send_print_line(int carriage_returns, int line_feeds);
// Writes `text` into line_buffer at `col` (blanks fill any gap before it).
void put_in_line(int col, std::string_view text);
// A value in `width` columns by its layout format letter (either case): N and P
// an amount when the text begins with a digit or "-", else as R; R right-justified
// in width - 1 and a blank; Y and B "X"; S a social security number; E an
// employer number; W spaced out; any other letter left-justified. A missing
// value (null) is blanks.
std::string format_field(const char* text, int width, char letter);
// Prints lines `first` to `last` of the current form and multiple, starting at
// column `col` of the print line (0: a new print line, after a bare carriage
// return). Each line with a layout line gives its label (the label text in
// simulated mode, blanks otherwise) and its value (the cell of sub-line 1); a
// line that ends a screen row sends the print line. Returns the column reached
// (0 when the last print line was sent, and when print_abort is set).
int print_lines(int first, int last, int col);
// The taxpayer heading: `skip` blanks, the name (Form 1040 line 5) in
// `name_width`, `gap` blanks, the social security number (line 6) in
// `number_width`; sent with the given counts.
void print_heading(int skip, int name_width, int gap, int number_width, int carriage_returns, int line_feeds);
