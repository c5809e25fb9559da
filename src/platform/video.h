// Stand-in for the PC text-mode video memory and the BIOS cursor of page 0:
// an 80 x 25 grid of character and attribute cells that every screen primitive
// writes into. A backend presents it on a terminal or keeps it for tests.
#pragma once
#include <cstdint>

inline constexpr int screen_cols = 80;
inline constexpr int screen_rows = 25;

struct VideoCell {
    uint8_t ch = ' ';    // code page 437 character
    uint8_t attr = 0x07; // PC attribute: fg bits 0-3, bg bits 4-6, blink bit 7
};

struct VideoState {
    VideoCell cells[screen_rows * screen_cols];
    int cursor_col = 0;
    int cursor_row = 0;
    int monochrome = 0;  // 1 when the monochrome buffer was selected
    int video_mode = 3;  // 7 means a monochrome display
    // Cells written by a painting primitive since the last clear_touched (scroll
    // copies are not counted): lets tests see how much a key repaints.
    uint8_t touched[screen_rows * screen_cols] = {};
};

extern VideoState video;

void reset_video();

inline VideoCell& video_cell(int col, int row) { return video.cells[row * screen_cols + col]; }

// Writes one cell at a linear index; indexes outside the screen are ignored so that
// a stray write can never corrupt memory.
inline void video_poke(int index, uint8_t ch, uint8_t attr) {
    if (index >= 0 && index < screen_rows * screen_cols) {
        video.cells[index] = {ch, attr};
        video.touched[index] = 1;
    }
}

inline void video_put(int col, int row, uint8_t ch, uint8_t attr) {
    if (col >= 0 && col < screen_cols && row >= 0 && row < screen_rows)
        video_poke(row * screen_cols + col, ch, attr);
}

void clear_touched();
