// Printing commands of the menu.
#pragma once

// Lines printed since the paper was last at the top of a page.
extern int top_of_page_count;

void print_return();
void print_form();
void print_schedules_entire();
void print_schedules_form();
void print_schedule_current();
void print_test_line();
void print_advance_line();
void print_advance_page();
void print_align();
