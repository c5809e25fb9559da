// The computations of the supporting forms: one function per form, each in its
// own source file.
#pragma once

void compute_form_2106();
void compute_form_2119();
void compute_form_2210();
void compute_form_2441();
void compute_form_3800();
void compute_form_3903();
void compute_form_4255();
void compute_form_4562();
void compute_form_4684();
void compute_form_4797();
void compute_form_4868();
void compute_form_4952();
void compute_form_6198();
void compute_form_6251();
void compute_form_6252();
void compute_form_8082();
void compute_form_8582();
void compute_form_8598();
void compute_form_8606();
void compute_form_8615();
void compute_generic_schedule();

// Writes an amount into sub-line 1 of a line of copy 1 of another form (0 removes
// the cell), leaving the current form, multiple, line and sub-line as they were.
// This is how a supporting form carries a result to Form 1040 or a schedule.
void carry_to_form(int form, int line, double amount);
