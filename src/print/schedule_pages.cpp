// Supporting schedule pages are not printed yet: these print nothing.
#include "print/schedule_pages.h"

void print_form_schedules() {}
void print_return_schedules() {}
void print_current_schedule() {}
