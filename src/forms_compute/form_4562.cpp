// Form 4562 (1987), depreciation and amortization, one copy per business or
// activity: the section 179 expense with its limit, the depreciation of the
// property classes and of listed property, the amortization, the business miles
// of six vehicles; each copy posts its total depreciation and its total
// amortization to the cells its two reference lines name. The lines are named in
// forms/lines/form_4562.h.
#include "compute/line_names.h"
#include "compute/tax_year_1987.h"
#include "forms_compute/forms_compute.h"

namespace dep = tax_year_1987::form_4562;
using namespace form_4562;

namespace {

constexpr int vehicles = 6;
constexpr Line total_miles[vehicles] = {line_21_vehicle_1, line_21_vehicle_2, line_21_vehicle_3,
                                        line_21_vehicle_4, line_21_vehicle_5, line_21_vehicle_6};
constexpr Line commuting_miles[vehicles] = {line_22_vehicle_1, line_22_vehicle_2, line_22_vehicle_3,
                                            line_22_vehicle_4, line_22_vehicle_5, line_22_vehicle_6};
constexpr Line personal_miles[vehicles] = {line_23_vehicle_1, line_23_vehicle_2, line_23_vehicle_3,
                                           line_23_vehicle_4, line_23_vehicle_5, line_23_vehicle_6};
constexpr Line business_miles[vehicles] = {line_24_vehicle_1, line_24_vehicle_2, line_24_vehicle_3,
                                           line_24_vehicle_4, line_24_vehicle_5, line_24_vehicle_6};

}  // namespace

void compute_form_4562() {
    section(line_1_cost, line_23_vehicle_6);

    // Part I, section A: property elected for expensing.
    line_1_cost = total(expensing_cost);
    line_1_expense = total(expensing_expense);
    // Part II: amortization. Part III: listed property.
    line_13_basis = total(amortization_basis);
    line_13_amortization = total(amortization_for_year);
    line_18_cost = total(listed_cost);
    line_18_basis = total(listed_basis);
    line_18_depreciation = total(listed_depreciation);
    line_18_expense = total(listed_expense);
    line_20 = line_18_depreciation;
    line_19 = line_18_expense;

    line_2 = line_19;
    line_3 = smaller(line_1_expense + line_2, figure(dep::expense_limit, "section 179 limit"));
    line_5 = not_below_zero(line_3 - line_4);

    // Section B and C: the class rows' depreciation (column (g)), listed property
    // and the other depreciation; line 8's section 263A memo is not added.
    line_7 = line_20;
    line_11 = line_5 + line_6a + line_6b + line_6c + line_6d + line_6e + line_6f + line_6g + line_6h + line_6i +
              line_6j + line_7 + line_8 + line_9 + line_10;
    line_15 = line_14 + line_13_amortization;

    for (int k = 0; k < vehicles; ++k)
        business_miles[k] = total_miles[k] - commuting_miles[k] - personal_miles[k];

    post(line_11, post_line_11_to);
    post(line_15, post_line_15_to);
}
