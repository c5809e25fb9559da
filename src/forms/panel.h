// A panel of text over the form window: shown until a key is pressed, which does
// nothing else, then the screen is put back exactly as it was.
#pragma once
#include <string>

// Shows `text` (words wrapped to the panel's width, "\n" starts a new line)
// under `title` in a box over the form window, waits for one key and restores
// the screen.
void show_panel(const std::string& title, const std::string& text);
