// Placeholder until cell entry lands: refuses with a beep.
#include "entry/worksheet_entry.h"

#include "screen/keyboard_input.h"

void worksheet_new_entry() { beep(); }
void worksheet_edit_entry() { beep(); }
