#include "screen/video_text.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/video.h"

namespace {

int cursor_index() { return video.cursor_row * screen_cols + video.cursor_col; }

void set_cursor_index(int index) {
    // Past the last cell the cursor stays on the last row, as the BIOS clamps it.
    index = std::clamp(index, 0, screen_rows * screen_cols - 1);
    video.cursor_row = index / screen_cols;
    video.cursor_col = index % screen_cols;
}

void copy_row_part(int from_row, int to_row, int left, int right) {
    for (int c = left; c <= right; ++c) video_cell(c, to_row) = video_cell(c, from_row);
}

void blank_row_part(int row, int left, int right, int attr) {
    for (int c = left; c <= right; ++c) video_cell(c, row) = {' ', static_cast<uint8_t>(attr)};
}

bool valid_rect(int left, int top, int right, int bottom) {
    return left >= 0 && top >= 0 && right < screen_cols && bottom < screen_rows && left <= right &&
           top <= bottom;
}

}  // namespace

void select_video_buffer() {
    int colour_display = backend ? backend->has_colour() : 1;
    video.video_mode = colour_display ? 3 : 7;
    video.monochrome = video.video_mode == 7 ? 1 : 0;
}

void set_cursor(int col, int row) {
    video.cursor_col = std::clamp(col, 0, screen_cols - 1);
    video.cursor_row = std::clamp(row, 0, screen_rows - 1);
}

int get_cursor() { return (video.cursor_row << 8) | video.cursor_col; }

void put_text(std::string_view text, int attr) {
    if (text.empty()) return;
    int i = cursor_index();
    for (char ch : text) video_poke(i++, static_cast<uint8_t>(ch), static_cast<uint8_t>(attr));
    set_cursor_index(i);
}

void put_char(int ch, int attr) {
    int i = cursor_index();
    video_poke(i, static_cast<uint8_t>(ch), static_cast<uint8_t>(attr));
    set_cursor_index(i + 1);
}

void put_blanks(int count, int attr) {
    count &= 0xFF;
    if (count == 0) return;
    int i = cursor_index();
    for (int n = 0; n < count; ++n) video_poke(i++, ' ', static_cast<uint8_t>(attr));
    set_cursor_index(i);
}

void clear_screen(int attr) {
    for (int i = 0; i < screen_rows * screen_cols; ++i) video_poke(i, ' ', static_cast<uint8_t>(attr));
    set_cursor(0, 0);
}

void clear_to_eol(int attr) {
    for (int c = video.cursor_col; c < screen_cols; ++c)
        video_put(c, video.cursor_row, ' ', static_cast<uint8_t>(attr));
}

void fill_rect(int col, int row, int width, int height, int attr) {
    width &= 0xFF;
    height &= 0xFF;
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c)
            video_put(c, r, ' ', static_cast<uint8_t>(attr));
    set_cursor(col, row);
}

void draw_box(int col, int row, int width, int height, int attr) {
    width &= 0xFF;
    height &= 0xFF;
    auto cell = [&](int c, int r, uint8_t ch) { video_put(c, r, ch, static_cast<uint8_t>(attr)); };
    cell(col, row, 218);
    for (int c = 1; c <= width; ++c) cell(col + c, row, 196);
    cell(col + width + 1, row, 191);
    for (int r = 1; r <= height; ++r) {
        cell(col, row + r, 179);
        cell(col + width + 1, row + r, 179);
    }
    cell(col, row + height + 1, 192);
    for (int c = 1; c <= width; ++c) cell(col + c, row + height + 1, 196);
    cell(col + width + 1, row + height + 1, 217);
    set_cursor(col + 1, row + 1);
}

void draw_vline(int col, int row, int height, int attr) {
    height &= 0xFFFF;
    for (int r = row; r < row + height && r < screen_rows; ++r)
        video_put(col, r, 179, static_cast<uint8_t>(attr));
}

void scroll_window_up(int left, int top, int right, int bottom, int count, int attr) {
    if (!valid_rect(left, top, right, bottom)) return;
    int rows = bottom - top + 1;
    count = std::clamp(count & 0xFF, 0, rows);
    for (int r = top; r <= bottom - count; ++r) copy_row_part(r + count, r, left, right);
    for (int r = bottom - count + 1; r <= bottom; ++r) blank_row_part(r, left, right, attr);
    set_cursor(left, bottom);
}

void scroll_window_down(int left, int top, int right, int bottom, int count, int attr) {
    if (!valid_rect(left, top, right, bottom)) return;
    int rows = bottom - top + 1;
    count = std::clamp(count & 0xFF, 0, rows);
    for (int r = bottom; r >= top + count; --r) copy_row_part(r - count, r, left, right);
    for (int r = top; r < top + count; ++r) blank_row_part(r, left, right, attr);
    set_cursor(left, top);
}

void scroll_rows_up(int top, int bottom, int count, int attr) {
    scroll_window_up(0, top, screen_cols - 1, bottom, count, attr);
    set_cursor(0, bottom);
}

void scroll_rows_down(int top, int bottom, int count, int attr) {
    scroll_window_down(0, top, screen_cols - 1, bottom, count, attr);
    set_cursor(0, top);
}
