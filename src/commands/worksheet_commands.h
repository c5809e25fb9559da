// Worksheet commands of the menu: the status and colour screens, erasing a form,
// and the integrity check and restore.
#pragma once

void show_status();
void choose_colours();
// Deletes every cell of the current form and multiple.
void erase_form();
void integrity_check();
void integrity_restore();
const char* colour_slot_name(int slot);
