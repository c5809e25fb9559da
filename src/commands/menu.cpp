// Placeholder until the menu tree lands: "/" then "Q" quits.
#include "commands/menu.h"

#include "screen/keyboard_input.h"
#include "shell/shell_state.h"
#include "store/store.h"

void run_menu() {
    read_key();
    if (keys.last_char == 'q' || keys.last_char == 'Q') {
        cell_free_all();
        shell.redraw_request = 0;
        shell.quit_requested = 1;
    }
}
