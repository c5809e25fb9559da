#include "screen/teletype.h"

#include "platform/video.h"
#include "screen/video_text.h"

namespace {

int tty_col = 0;
int tty_row = screen_rows - 1;

void line_feed(int attr) {
    if (tty_row < screen_rows - 1) ++tty_row;
    else scroll_rows_up(0, screen_rows - 1, 1, attr);
}

}  // namespace

void teletype_home(int col, int row) {
    tty_col = col;
    tty_row = row;
}

void teletype_write(uint8_t byte, int attr) {
    switch (byte) {
    case '\r': tty_col = 0; return;
    case '\n': line_feed(attr); return;
    default: break;
    }
    if (tty_col >= screen_cols) {
        tty_col = 0;
        line_feed(attr);
    }
    video_put(tty_col++, tty_row, byte, static_cast<uint8_t>(attr));
}
