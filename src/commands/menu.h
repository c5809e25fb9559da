// The menu bar and its tree of commands.
#pragma once

// Runs the menu until an action or a key closes it.
void run_menu();
