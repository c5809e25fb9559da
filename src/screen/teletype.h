// Character output to the screen as the system's standard output wrote it: each
// byte at the teletype's own cursor, a carriage return back to column 0, a line
// feed down a row, the whole screen scrolling up a row below the bottom one, and
// a write past column 79 continuing on the next row.
#pragma once
#include <cstdint>

// Places the teletype's cursor (printed output starts on the bottom row).
void teletype_home(int col, int row);
void teletype_write(uint8_t byte, int attr);
