#pragma once
#include <cstdint>

// Unicode code point of a code page 437 character (the PC's screen font).
char32_t cp437_to_unicode(uint8_t c);

// The code page 437 character of a Unicode code point, or -1 when it has none.
int unicode_to_cp437(char32_t u);
