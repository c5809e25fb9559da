// Placeholder until the line editor lands: every entry is abandoned.
#include "entry/editor.h"

std::string edit_buffer;

const char* edit_new(int, int, int, char) { return nullptr; }
const char* edit_inline(int, int, int, char, int) { return nullptr; }
const char* edit_prompt(int, int, int, char) { return nullptr; }
