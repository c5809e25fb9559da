// Cell entry on the worksheet: a typed character starts a new entry, F2 edits the
// current cell; the result is stored, deleted or abandoned at the current key.
#pragma once

// The check on the current layout line that both share: 1 when the line takes a
// typed entry; otherwise shows message 98 or 99 and returns 0.
int entry_allowed();
// A printable character was read: enter a new value.
void worksheet_new_entry();
// F2: edit the current cell's text in line.
void worksheet_edit_entry();

#include <string>

// The text a cell keeps for what was typed on a value of format `format`: an
// expression on an amount is kept as its value, a social security or employer
// number typed with dashes keeps its digits; anything else as typed.
std::string stored_text(char format, const std::string& typed);
