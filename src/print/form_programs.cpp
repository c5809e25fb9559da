// No form page has a print program yet: every page prints its prompts and its
// end, with nothing in between.
#include "print/form_programs.h"

PageProgram page_program(int form, int page) { return nullptr; }
