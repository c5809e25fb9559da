// Placeholder until the worksheet commands land.
#include "commands/worksheet_commands.h"

void show_status() {}
void choose_colours() {}
void erase_form() {}
void integrity_check() {}
void integrity_restore() {}
