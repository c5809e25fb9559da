// Form 4868 computation.
//
// Not yet built: this computation comes with a later issue. Until then the form
// keeps only what the preparer types; computing it changes no cell.
#include "forms_compute/forms_compute.h"

void compute_form_4868() {}
