// Fixed-width fields: screen writers (at the cursor, with an attribute) and
// buffer formatters (width characters plus a terminator). Both work on the text
// character by character and never convert it to a number.
//
// Every amount the program shows or prints goes through field_amount (the screen
// writer put_amount and the buffer formatter format_amount are thin wrappers of
// it): the worksheet, the detail schedules and every print mode (fill-in, overlay
// and simulated forms, printer or screen) write amounts with this one rule, so an
// amount never reads differently on paper than on the screen.
#pragma once
#include <string>
#include <string_view>

// The field's characters; a width of 0 gives an empty text.
std::string field_left(std::string_view text, int width);
std::string field_right(std::string_view text, int width);
// An amount as stored (decimal text, "-" for negative), right-aligned in `width`:
// the whole part grouped by thousands with commas, a negative amount between "<"
// and ">", the last column holding ">" or a blank. A value never shows as another
// number: when it does not fit, its fraction goes first (as many fraction digits
// are kept as fit, cut at the right); when the whole part does not fit, the field
// is all "*". A negative amount whose "<" alone does not fit keeps its ">".
//   "1234567" in 12  -> "  1,234,567 "     "-1234" in 6 -> "1,234>"
//   "3.33333" in 6   -> "3.333 "           "12.50" in 4 -> " 12 "
//   "1234567" in 8   -> "********"         ""           -> blanks
std::string field_amount(std::string_view text, int width);
// A text that an amount line shows with field_amount: one that begins with a digit,
// "-" or "." (".5" is an amount too: right-aligned as text, a long fraction would
// lose its leading digits). Other texts on amount lines are shown right-aligned.
bool is_amount_text(std::string_view text);
// A social security number (ddd-dd-dddd) and an employer identification number
// (dd-ddddddd): nine digits, stored with or without the dashes, are shown with
// them (without them when only the digits fit, all "*" when not even those fit).
// A text that begins with a digit but is no such number is all "*", so no field
// shows part of a number; a text that begins otherwise is shown left-aligned.
std::string field_ssn(std::string_view text, int width);
std::string field_ein(std::string_view text, int width);
// Nine digits, with both dashes of a social security number or with none.
bool is_ssn(std::string_view text);
// Nine digits, with the dash of an employer identification number or without it.
bool is_ein(std::string_view text);
std::string field_spaced(std::string_view text, int width);
// mm-dd-yy  hh:mm from MS-DOS packed directory words (15 characters).
std::string field_date_time(unsigned date_word, unsigned time_word);

void put_left(std::string_view text, int attr, int width);
void put_right(std::string_view text, int attr, int width);
void put_amount(std::string_view text, int attr, int width);
void put_ssn(std::string_view text, int attr, int width);
void put_date_time(unsigned date_word, unsigned time_word, int attr);

void format_left(char* dest, std::string_view text, int width);
// The print programs' amount formatter: field_amount's characters and a terminator.
void format_amount(char* dest, std::string_view text, int width);
void format_ein(char* dest, std::string_view text, int width);
void format_fill(char* dest, int count, char ch);
