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
