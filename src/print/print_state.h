// State of printing that lives for the whole run (none of it is saved).
#pragma once

struct PrintState {
    int print_abort = 0;        // set: every print step returns at once, sending nothing
    int top_of_page_count = 0;  // line feeds sent since the top of the page
    int page = 0;               // 1 or 2 while that page of a form prints, else 0
    int job_reported = 0;       // a printer failure was already shown in this command
    int last_failure = 0;       // the message of the last printer failure (64, 65, 66), 0 for none
};

extern PrintState print_state;

void reset_print_state();
