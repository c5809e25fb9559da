#include "forms/lines/all_forms.h"

namespace {

using namespace line_roles;

#define LEDGRA_TABLE(form, list) const LineEntry form##_table[] = {list(LEDGRA_LINE_ENTRY, LEDGRA_ROW_ENTRY) LineEntry{}};
LEDGRA_FORMS_WITH_LINES(LEDGRA_TABLE)
#undef LEDGRA_TABLE

// Each table ends with an empty entry (line 0), which is not counted.
struct TableSlot {
    const LineEntry* entries = nullptr;
    int count = 0;
};

constexpr int count_of(const LineEntry* e) {
    int n = 0;
    while (e[n].line != 0) ++n;
    return n;
}

struct Tables {
    TableSlot by_form[form_index_count];
    Tables() {
#define LEDGRA_SLOT(form, list) by_form[index_of(Form::form)] = {form##_table, count_of(form##_table)};
        LEDGRA_FORMS_WITH_LINES(LEDGRA_SLOT)
#undef LEDGRA_SLOT
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

LineTable line_table(Form form) {
    int f = index_of(form);
    if (f < 0 || f >= form_index_count) return {};
    const TableSlot& s = tables().by_form[f];
    return {s.entries, s.count};
}

const LineEntry* line_entry(Form form, int line) {
    LineTable t = line_table(form);
    for (int i = 0; i < t.count; ++i)
        if (t.entries[i].line == line) return &t.entries[i];
    return nullptr;
}
