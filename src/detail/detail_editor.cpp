// Placeholder until the detail schedule editor lands.
#include "detail/detail_editor.h"

#include "screen/keyboard_input.h"

void detail_open() { beep(); }
void detail_erase() {}
