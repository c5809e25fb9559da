#include "platform/video.h"

VideoState video;

void reset_video() { video = VideoState{}; }

void clear_touched() {
    for (uint8_t& t : video.touched) t = 0;
}
