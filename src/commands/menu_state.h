// Menu state that lives for the whole run.
#pragma once

struct MenuState {
    int reopen_item = 0;  // menu item to reopen on the next worksheet pass, 0 none
};

extern MenuState menu_state;
