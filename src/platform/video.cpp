#include "platform/video.h"

VideoState video;

void reset_video() { video = VideoState{}; }
