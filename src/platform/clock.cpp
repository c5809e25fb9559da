#include "platform/clock.h"

namespace {
std::time_t system_time() { return std::time(nullptr); }
}  // namespace

std::time_t (*platform_clock)() = system_time;
