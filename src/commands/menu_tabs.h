// The printer tab commands of the Tab menu: editing one tab of the current form
// and the alternate tab set (the listing is printing's own).
#pragma once
#include "shell/effect.h"

// Edits tab kind `kind` (0..7) of the current form at rows 1 and 2; Esc twice
// closes the menu.
Effect tab_edit(int kind);
// Writes the alternate tab set (kinds 0, 1, 4, 5, 6, 7 of forms 1-14 and 16-40).
void tab_alternate();
