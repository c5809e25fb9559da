// Form 2106 (1987), employee business expenses, one copy per job. The vehicle
// expense of up to two vehicles is worked out by the standard mileage rate and
// from actual costs, and the larger is taken; the expenses are compared with the
// employer's reimbursements. Each copy posts its excess reimbursements to the
// cell its reference names; the fully deductible expenses of all copies go to
// Form 1040 and the rest, column B reduced by 20%, to Schedule A.
// The lines are named in forms/lines/form_2106.h.
#include "compute/line_names.h"
#include "compute/tax_year_1987.h"
#include "forms_compute/forms_compute.h"

namespace ty = tax_year_1987;
using namespace form_2106;

namespace {

Amount business_share(const Amount& business_miles, const Amount& total_miles) {
    return business_miles > 0 && total_miles > 0 ? business_miles / total_miles : Amount(0);
}

// Part II, vehicle expenses: line 1 of Part I.
void compute_vehicles() {
    // Section A. The business-use ratios are used at full precision below; only
    // their written text keeps four decimals.
    Amount business_use_1 = business_share(vehicle_line_3_1, vehicle_line_2_1);
    Amount business_use_2 = business_share(vehicle_line_3_2, vehicle_line_2_2);
    vehicle_line_4_1 = ratio(business_use_1, 4);
    vehicle_line_4_2 = ratio(business_use_2, 4);
    vehicle_line_7_1 = vehicle_line_2_1 - vehicle_line_3_1 - vehicle_line_6_1;
    vehicle_line_7_2 = vehicle_line_2_2 - vehicle_line_3_2 - vehicle_line_6_2;

    // Section B, standard mileage rate, both vehicles together: the first 15000
    // business miles at 22.5 cents unless the worksheet excludes them, the rest at
    // 11 cents. The worksheet's miles are stored like the other lines.
    Amount limit = figure(ty::mileage_full_rate_limit, "business miles at the full rate");
    Amount business_miles = vehicle_line_3_1 + vehicle_line_3_2;
    vehicle_line_11 = smaller(business_miles, limit);
    vehicle_line_12 = business_miles > limit ? business_miles - limit : Amount(0);
    miles_at_higher_rate = not_below_zero(smaller(
        (vehicle_line_3_1 - miles_not_at_higher_rate_1) + (vehicle_line_3_2 - miles_not_at_higher_rate_2), limit));
    if (vehicle_line_11 - miles_at_higher_rate < 0) miles_at_higher_rate = vehicle_line_11;
    miles_at_lower_rate = vehicle_line_11 - miles_at_higher_rate;
    vehicle_line_13 = rounded(miles_at_higher_rate * figure(ty::mileage_higher_rate, "rate per mile") +
                              miles_at_lower_rate * figure(ty::mileage_lower_rate, "rate per mile"));
    vehicle_line_14 = rounded(vehicle_line_12 * figure(ty::mileage_lower_rate, "rate per mile"));
    vehicle_line_15 = vehicle_line_13 + vehicle_line_14;

    // Section C, actual expenses, with Section D's depreciation.
    vehicle_line_19_1 = vehicle_line_16_1 + vehicle_line_17_1 + vehicle_line_18_1;
    vehicle_line_19_2 = vehicle_line_16_2 + vehicle_line_17_2 + vehicle_line_18_2;
    vehicle_line_20_1 = rounded(vehicle_line_19_1 * business_use_1);
    vehicle_line_20_2 = rounded(vehicle_line_19_2 * business_use_2);
    depreciation_f_1 = depreciation_d_1 + section_179_e_1;
    vehicle_line_21_1 = depreciation_f_1;
    depreciation_f_2 = depreciation_d_2 + section_179_e_2;
    vehicle_line_21_2 = depreciation_f_2;
    vehicle_line_22_1 = vehicle_line_20_1 + vehicle_line_21_1;
    vehicle_line_22_2 = vehicle_line_20_2 + vehicle_line_21_2;

    line_1 = larger(vehicle_line_22_1 + vehicle_line_22_2, vehicle_line_15);
}

}  // namespace

// One copy: one job.
void compute_form_2106() {
    section(line_1, miles_not_at_higher_rate_2);
    compute_vehicles();

    // STEP 1, expenses.
    line_6_a = line_1 + line_2 + line_3 + line_4;
    line_6_b = line_5;
    // STEP 3, excess reimbursements, posted where line 137 says.
    line_8_a = not_below_zero(line_7_a - line_6_a);
    line_8_b = not_below_zero(line_7_b - line_6_b);
    line_9 = line_8_a + line_8_b;
    // STEP 4, fully deductible reimbursed expenses.
    line_10_a = not_below_zero(line_6_a - line_7_a);
    line_10_b = not_below_zero(line_6_b - line_7_b);
    line_12_a = smaller(line_10_a, line_11_a);
    line_12_b = smaller(line_10_b, line_11_b);
    line_13 = line_12_a + line_12_b;
    // STEP 5, unreimbursed expenses.
    line_14_a = not_below_zero(line_10_a - line_12_a);
    line_14_b = not_below_zero(line_10_b - line_12_b);
    line_15 = rounded(line_14_b * figure(ty::employee_expense_reduction, "part not deductible"));
    line_16_a = line_14_a;
    line_16_b = line_14_b - line_15;
    line_17 = line_16_a + line_16_b;

    post(line_9, post_excess_to);
}

// The totals of all copies.
void form_2106_totals() {
    form_1040::line_23 = total_of_copies(line_13);
    schedule_a::line_20 = total_of_copies(line_17);
}
