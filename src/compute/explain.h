// The explanation of a computation: for each line a computation wrote, how its
// value was obtained, in the paper's labels. It is recorded only by an explaining
// computation (start_explanation .. stop_explanation); the normal computation
// records nothing.
#pragma once

#include <string>

#include "compute/vocabulary.h"

// Clears what was recorded and starts recording.
void start_explanation();
// Stops recording; what was recorded stays readable until the next start.
void stop_explanation();

// The recorded explanation of a line (form, multiple, layout line), or "" when
// the last explaining computation did not write it.
std::string explanation_of(int form, int multiple, int line);
// Every recorded explanation in key order, one per text line.
std::string explanation_trace();

// How the value of a line (form, multiple, layout line) is obtained: the entire
// return is computed again with the explanation recorded, and the return, the
// position and the screen are then put back exactly. A line no computation wrote
// says whether it was typed, carried in or left blank.
std::string explain_line_text(int form, int multiple, int line);
// F4 on the worksheet: that text in a panel over the form window until a key.
void explain_current_line();

// For the vocabulary: terms and records.
int explain_line(const Line& line, double value, int copy);
int explain_term(const std::string& text);
const std::string& term_text(int term);
void explain_record(int form, int multiple, int line, const std::string& how);
// "Form 1040 line 22", "Schedule C copy 2 line 31".
std::string line_title(const Line& line, int copy);
std::string form_name(Form form);
// An amount as the explanation shows it: 42,350 or 1,234.75 or -500.
std::string shown_amount(double value);
// The operand text of an amount: its term, or the amount itself.
std::string operand_text(const Amount& a);
