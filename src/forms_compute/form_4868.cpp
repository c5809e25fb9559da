// Form 4868 (1987), application for an automatic extension of time to file: the
// heading repeated from Form 1040, the total tax and the tax withheld from Form
// 1040, the payments typed here and the balance due ("None" when nothing is due).
// The lines are named in forms/lines/form_4868.h.
#include "compute/line_names.h"
#include "forms_compute/forms_compute.h"

using namespace form_4868;

void compute_form_4868() {
    section(line_3, line_4);

    // The heading, each line from the Form 1040 line that holds the same entry.
    repeat_text(form_1040::name, name);
    repeat_text(form_1040::your_ssn, ssn);
    repeat_text(form_1040::home_address, home_address);
    repeat_text(form_1040::city_state_zip, city_state_zip);
    repeat_text(form_1040::spouse_ssn, spouse_ssn);

    line_1 = form_1040::line_53;  // total tax
    line_2 = form_1040::line_54;  // federal income tax withheld
    line_5 = line_2 + line_3 + line_4;
    Amount balance = line_1 - line_5;
    if (balance > 0) line_6 = balance;
    else write_text(line_6, "None");
}
