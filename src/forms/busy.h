#pragma once

// The blinking " Wait" marker at row 0, column 75, shown while long operations run.
void show_busy();
void clear_busy();
