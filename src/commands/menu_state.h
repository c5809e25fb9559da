// Menu state that lives for the whole run.
#pragma once

struct MenuState {
    int reopen_item = 0;   // menu item to reopen on the next worksheet pass, 0 none
    int current_item = 1;  // item highlighted in the bar (1..94)
    int first_item = 1;    // first and last item of the menu on show
    int last_item = 9;
    int on_show = 0;       // 1 while the menu runs (waiting for a key or in an action)
};

extern MenuState menu_state;
