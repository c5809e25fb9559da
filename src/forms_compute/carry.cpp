// Carrying a supporting form's result to another form.
#include "compute/value_access.h"
#include "forms/position.h"
#include "forms_compute/forms_compute.h"

void carry_to_form(int form, int line, double amount) {
    Position saved = pos;
    pos.cur_form = form;
    pos.cur_multiple = 1;
    pos.cur_line = line;
    pos.cur_subline = 1;
    store_value(2, amount);  // searching from the head
    pos.cur_form = saved.cur_form;
    pos.cur_multiple = saved.cur_multiple;
    pos.cur_line = saved.cur_line;
    pos.cur_subline = saved.cur_subline;
}
