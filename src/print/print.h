// Printing commands of the menu.
#pragma once

#include "shell/effect.h"

// Lines printed since the paper was last at the top of a page.
extern int top_of_page_count;

Effect print_return();
Effect print_form();
Effect print_schedules_entire();
Effect print_schedules_form();
Effect print_schedule_current();
Effect print_test_line();
Effect print_advance_line();
Effect print_advance_page();
Effect print_align();
