// Printing is not built yet: the print commands do nothing.
#include "print/print.h"

int top_of_page_count = 0;

Effect print_return() { return {}; }
Effect print_form() { return {}; }
Effect print_schedules_entire() { return {}; }
Effect print_schedules_form() { return {}; }
Effect print_schedule_current() { return {}; }
Effect print_test_line() { return {}; }
Effect print_advance_line() { return {}; }
Effect print_advance_page() { return {}; }
// Tells the program that the paper is at the top of a page.
Effect print_align() {
    top_of_page_count = 0;
    return {};
}
