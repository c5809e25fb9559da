// The named lines of every form as constants of the form's namespace:
// form_1040::line_22, schedule_a::..., made from the line tables of forms/lines/.
#pragma once

#include "compute/vocabulary.h"
#include "forms/lines/all_forms.h"

#define LEDGRA_LINE_NAME(name, label, line, role) inline constexpr Line name{this_form, line, label, role};
#define LEDGRA_NO_NAME(line, role)
#define LEDGRA_FORM_NAMES(form, list)                  \
    namespace form {                                   \
    using namespace line_roles;                        \
    inline constexpr Form this_form = Form::form;      \
    list(LEDGRA_LINE_NAME, LEDGRA_NO_NAME)             \
    }
LEDGRA_FORMS_WITH_LINES(LEDGRA_FORM_NAMES)
#undef LEDGRA_FORM_NAMES
#undef LEDGRA_NO_NAME
#undef LEDGRA_LINE_NAME
