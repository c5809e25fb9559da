// The system date and time (tests put a fixed clock in its place).
#pragma once
#include <ctime>

extern std::time_t (*platform_clock)();
