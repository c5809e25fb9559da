// Printing is not built yet: the print commands do nothing.
#include "print/print.h"

int top_of_page_count = 0;

void print_return() {}
void print_form() {}
void print_schedules_entire() {}
void print_schedules_form() {}
void print_schedule_current() {}
void print_test_line() {}
void print_advance_line() {}
void print_advance_page() {}
// Tells the program that the paper is at the top of a page.
void print_align() { top_of_page_count = 0; }
