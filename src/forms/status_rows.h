// The status rows of the worksheet screen while a long command runs: the
// command's title on row 1 and what it is doing on row 2.
#pragma once
#include <string>

// The title at row 1, column 0 in the "Data entry line" colour, the rest of row 1
// and the whole of row 2 blanked in that colour.
void show_command_title(const char* title);
// A status text at row 2, column 0 in the "Client data - normal color - main
// form" colour.
void show_status(const std::string& text);
// A short text at row 2 from a column, in the "Main Form heading" colour (the
// copy being computed, the pass of the entire return).
void show_status_detail(int column, const std::string& text);
// Blanks row 2 in the "Client data - normal color - main form" colour.
void clear_status();
