// Form 6198: at-risk limitations, one copy per activity. The activity's profit or
// loss, the amount at risk by the simplified and by the detailed computation (the
// larger counts), and the loss deductible within it.
#include "compute/compute.h"
#include "forms_compute/form_steps.h"
#include "forms_compute/forms_compute.h"

using namespace form_steps;

namespace {

constexpr int copies = 20;  // one for each activity

void compute_activity() {
    load_lines(4, 44);
    // Part I: current year profit or loss.
    set(15, w(4) + w(7) + w(8) + w(9) + w(11) - w(13));
    // Part II: simplified computation.
    set(20, w(18) + w(19));
    set(22, w(20) - w(21));
    set(25, not_below_zero(w(22)));
    // Part III: detailed computation; with box 15a marked the amount at risk at the
    // effective date is computed, otherwise it is the amount typed on line 15b.
    set(29, w(27) + w(28));
    if (line_exists(from_anchor, 32)) set(33, w(29) - w(30));
    set(41, w(33) + w(38));
    set(47, w(41) - w(44));
    set(49, not_below_zero(w(47)));
    // Part IV: deductible loss.
    set(51, w(25) > w(49) ? w(25) : w(49));
    set(54, w(15) < 0 ? (-w(15) < w(51) ? -w(15) : w(51)) : 0);

    for (int line : {15, 20, 22, 25, 29, 33, 41, 47, 49, 51, 54}) keep(line);
}

}  // namespace

void compute_form_6198() {
    pos.cur_multiple = 1;
    compute_each_copy(copies, compute_activity);
}
