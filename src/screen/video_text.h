// Text primitives that write characters and attributes into the video buffer at
// the cursor. Positions are (column, row); nothing scrolls or wraps words by
// itself, but a write past column 79 continues on the next row.
#pragma once
#include <string_view>

void select_video_buffer();
void set_cursor(int col, int row);
// Row in the high byte, column in the low byte.
int get_cursor();
void put_text(std::string_view text, int attr);
void put_char(int ch, int attr);
void put_blanks(int count, int attr);
void clear_screen(int attr);
void clear_to_eol(int attr);
void fill_rect(int col, int row, int width, int height, int attr);
void draw_box(int col, int row, int width, int height, int attr);
void draw_vline(int col, int row, int height, int attr);
void scroll_rows_up(int top, int bottom, int count, int attr);
void scroll_rows_down(int top, int bottom, int count, int attr);
void scroll_window_up(int left, int top, int right, int bottom, int count, int attr);
void scroll_window_down(int left, int top, int right, int bottom, int count, int attr);
