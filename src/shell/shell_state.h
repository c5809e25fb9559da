// Program-wide state of the shell: the worksheet loop's flags and the client names.
#pragma once
#include <string>

struct ShellState {
    int quit_requested = 0;
    int redraw_request = 0;      // 0 nothing, 1 first form, 2 top of form, 3 in place
    std::string startup_dir;     // working directory at start-up
    std::string current_dir;     // shown by the status screen
    std::string client_name = "client";
    std::string current_file_path = "client";  // offered by Retrieve and Save
    long long memory_at_start = 0;
    int in_detail_editor = 0;
    int detail_close_requested = 0;  // travel asks an open detail editor to close
};

extern ShellState shell;

void reset_shell_state();
