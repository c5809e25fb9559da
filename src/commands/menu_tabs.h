// The printer tab commands of the Tab menu: editing one tab of the current form,
// the alternate tab set and the tab listing.
#pragma once
#include <string>
#include <vector>

#include "shell/effect.h"

// Edits tab kind `kind` (0..7) of the current form at rows 1 and 2; Esc twice
// closes the menu.
Effect tab_edit(int kind);
// Writes the alternate tab set (kinds 0, 1, 4, 5, 6, 7 of forms 1-14 and 16-40).
void tab_alternate();
// Lines of the tab listing: the date line, six heading lines, one line per form.
std::vector<std::string> tab_listing_lines();
// The tab listing; on the screen it waits for a key at the end and asks for the
// worksheet to be shown again.
Effect tab_listing();
