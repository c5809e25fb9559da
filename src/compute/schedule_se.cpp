// Schedule SE (1987), social security self-employment tax, one copy per
// self-employed person: copies 1 and 2 (the computation table runs the first part
// over them). The "whose schedule" line says whose copy it is (S the spouse,
// anything else or nothing the taxpayer); from it come the person's wages (the
// Form 1040 wage items whose code begins with that letter) and Schedule C profit
// (the totals Schedule C keeps on its copy 1), unless the box says lines 2 and 11a
// were typed. The tax of both copies goes to Form 1040 line 48. The lines are
// named in forms/lines/schedule_se.h.
#include "compute/schedules.h"

#include <cctype>

#include "compute/line_names.h"
#include "compute/tax_year_1987.h"

namespace ty = tax_year_1987;
using namespace schedule_se;

namespace {

char whose() {
    std::string code = read_text(whose_schedule);
    return code.empty() ? 'T' : static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
}

}  // namespace

void schedule_se_copy() {
    section(line_1, spouse_further_profit);
    char code = whose();

    // Part I, net earnings from self-employment.
    if (!marked(typed_by_hand)) {
        line_2 = code == 'S' ? schedule_c::spouse_net_profit + spouse_further_profit
                             : schedule_c::taxpayer_net_profit + taxpayer_further_profit;
        line_11a = total_by_code(form_1040::line_7_code, form_1040::line_7_wages, code);
    } else {
        line_2 = Amount(line_2);  // as typed (a typed fraction is cut)
        line_11a = Amount(line_11a);
    }

    // Part II, optional methods.
    line_5 = not_below_zero(figure(ty::optional_method_maximum, "optional methods maximum") - line_4);

    // Part III, the tax.
    line_7 = line_4 != 0 ? line_4 : line_1;
    line_8 = line_6 != 0 ? line_6 : line_2;
    line_9 = line_7 + line_8;
    if (line_9 < figure(ty::self_employment_minimum, "least earnings taxed")) {
        line_11c = Amount(line_11c);  // as read: no tax to work out
        line_12 = Amount(line_12);
        line_13b = Amount(line_13b);
        remove(line_14);
        write_text(line_16, "None");
        return;
    }
    line_11c = line_11a + line_11b;
    line_12 = not_below_zero(figure(ty::social_security_base, "largest base of wages and earnings") - line_11c);
    line_13b = line_9 + line_13a;
    line_14 = smaller(line_13b, line_12);
    line_16 = rounded(at_rate(line_14, ty::self_employment_rate_per_mille, "self-employment tax rate"));
    if (line_16 <= 0) write_text(line_16, "None");
}

void schedule_se_totals() {
    Amount tax = 0;
    for (int copy = next_copy(0); copy; copy = next_copy(copy)) tax = tax + read(line_16, copy);
    form_1040::line_48 = tax;
}
