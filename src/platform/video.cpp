#include "platform/video.h"

VideoState video;

void reset_video() { video = VideoState{}; }

void clear_touched() {
    for (uint8_t& t : video.touched) t = 0;
}

int touched_count() {
    int n = 0;
    for (uint8_t t : video.touched) n += t;
    return n;
}

int touched_any(int col, int row, int len) {
    for (int c = col; c < col + len && c < screen_cols; ++c)
        if (video.touched[row * screen_cols + c]) return 1;
    return 0;
}
