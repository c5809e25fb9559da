// Form 1040 (form index 1, multiple 1) and the 1987 tax on an amount.
#pragma once

// Parts 2 to 6 in order.
void compute_form_1040();
// One part: 2 "page 1", 3 "taxable income", 4 "tax", 5 "credits", 6 "other taxes".
void form_1040_part(int n);
const char* form_1040_part_name(int n);

void form_1040_page_1();
void form_1040_taxable_income();
void form_1040_tax();
void form_1040_credits();
void form_1040_other_taxes();

// The tax on the amount in the accumulator for the filing status code: the tax
// table's midpoint below 50000, the rate schedule of the status, rounded. Leaves
// the tax in the accumulator.
void tax_on_amount();
// Standard deduction for a filing status code and a count of age and blindness
// boxes.
double standard_deduction(int status, int boxes);
// The standard deduction of a taxpayer another can claim as a dependant, from the
// table's standard deduction and the box count; a whole number.
double dependant_standard_deduction(double table_deduction, int boxes);
