// The detail schedule editor: a grid of rows for lines that total an itemised list.
#pragma once

// F6 from the worksheet: runs the grid for the current line.
void detail_open();
// Menu command: deletes every cell of the open schedule.
void detail_erase();
