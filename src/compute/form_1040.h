// Form 1040 (form index 1, multiple 1): its five parts, in the computation table
// as "page 1", "taxable income", "tax", "credits" and "other taxes".
#pragma once

void form_1040_page_1();
void form_1040_taxable_income();
void form_1040_tax();
void form_1040_credits();
void form_1040_other_taxes();

// Standard deduction for a filing status code and a count of age and blindness
// boxes.
double standard_deduction(int status, int boxes);
// The standard deduction of a taxpayer another can claim as a dependant, from the
// table's standard deduction and the box count; a whole number.
double dependant_standard_deduction(double table_deduction, int boxes);
