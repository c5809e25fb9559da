#pragma once
#include <cstdint>

// Unicode code point of a code page 437 character (the PC's screen font).
char32_t cp437_to_unicode(uint8_t c);
