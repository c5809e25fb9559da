// Schedule E (1987), supplemental income. Part I on each copy (up to 30; the
// computation table runs the first part over them): rents and royalties of up to
// three properties, columns A, B and C. Then, on copy 1, the totals of Part I over
// all copies, Parts II to V and the total, carried to Form 1040 line 17. The lines
// are named in forms/lines/schedule_e.h.
#include "compute/schedules.h"

#include "compute/line_names.h"

using namespace schedule_e;

namespace {

// The lines of one property column of Part I.
struct Property {
    Line rents, royalties;
    Line advertising, auto_travel, cleaning, commissions, insurance, legal, mortgage_interest, other_interest,
        repairs, supplies, taxes, utilities, wages, other;
    Line total_expenses, depreciation, expenses_and_depreciation, income, adjustment_1, adjustment_2,
        deductible_loss;
};

const Property properties[3] = {
    {line_4_a, line_5_a, line_6_a, line_7_a, line_8_a, line_9_a, line_10_a, line_11_a, line_12_a, line_13_a,
     line_14_a, line_15_a, line_16_a, line_17_a, line_18_a, line_19_a, line_20_a, line_21_a, line_22_a, line_23_a,
     line_23_adjustment_1_a, line_23_adjustment_2_a, line_24_a},
    {line_4_b, line_5_b, line_6_b, line_7_b, line_8_b, line_9_b, line_10_b, line_11_b, line_12_b, line_13_b,
     line_14_b, line_15_b, line_16_b, line_17_b, line_18_b, line_19_b, line_20_b, line_21_b, line_22_b, line_23_b,
     line_23_adjustment_1_b, line_23_adjustment_2_b, line_24_b},
    {line_4_c, line_5_c, line_6_c, line_7_c, line_8_c, line_9_c, line_10_c, line_11_c, line_12_c, line_13_c,
     line_14_c, line_15_c, line_16_c, line_17_c, line_18_c, line_19_c, line_20_c, line_21_c, line_22_c, line_23_c,
     line_23_adjustment_1_c, line_23_adjustment_2_c, line_24_c},
};

}  // namespace

void schedule_e_copy() {
    section(line_4_a, line_23_adjustment_2_c);

    line_19_a = total(line_19_a_amount);
    line_19_b = total(line_19_b_amount);
    line_19_c = total(line_19_c_amount);

    for (const Property& p : properties) {
        p.total_expenses = p.advertising + p.auto_travel + p.cleaning + p.commissions + p.insurance + p.legal +
                           p.mortgage_interest + p.other_interest + p.repairs + p.supplies + p.taxes + p.utilities +
                           p.wages + p.other;                                          // 20
        p.depreciation = p.depreciation;  // 21, written back as read: a typed fraction is cut
        p.expenses_and_depreciation = p.depreciation + p.total_expenses;              // 22
        p.income = p.rents + p.royalties - p.expenses_and_depreciation;               // 23
        // 24: a loss, with its adjustments; a profit or nothing leaves no deductible loss.
        p.deductible_loss = p.income < 0 ? p.income + p.adjustment_1 + p.adjustment_2 : Amount(0);
    }
}

void schedule_e_totals() {
    // Part I over all copies, on copy 1.
    Amount rents = 0, royalties = 0, mortgage_interest = 0, expenses = 0, depreciation = 0, profits = 0, losses = 0;
    for (int copy = next_copy(0); copy; copy = next_copy(copy)) {
        for (const Property& p : properties) {
            rents = rents + read(p.rents, copy);
            royalties = royalties + read(p.royalties, copy);
            mortgage_interest = mortgage_interest + read(p.mortgage_interest, copy);
            expenses = expenses + read(p.total_expenses, copy);
            depreciation = depreciation + read(p.depreciation, copy);
            Amount income = read(p.income, copy);
            if (income < 0) losses = losses + read(p.deductible_loss, copy);
            else profits = profits + income;
        }
    }
    section(line_28, line_28);
    line_4_total = rents;
    line_5_total = royalties;
    line_12_total = mortgage_interest;
    line_20_total = expenses;
    line_21_total = depreciation;
    line_25 = profits;
    line_26 = losses;
    line_27 = line_25 + line_26;
    line_29 = line_27 + line_28;

    // Part II, partnerships and S corporations.
    section(line_38d, line_41);
    line_30f = total(line_30f_amount);
    line_30g = total(line_30g_amount);
    line_30h = total(line_30h_amount);
    line_30i = total(line_30i_amount);
    line_30j = total(line_30j_amount);
    line_31a_g = line_30g;
    line_31a_j = line_30j;
    line_31b_f = line_30f;
    line_31b_h = line_30h;
    line_31b_i = line_30i;
    line_32a = line_31a_g + line_31a_j;
    line_32b = line_31b_f + line_31b_h + line_31b_i;
    line_33 = line_32a - line_32b;

    // Part III, estates and trusts.
    line_34c = total(line_34c_amount);
    line_34d = total(line_34d_amount);
    line_34e = total(line_34e_amount);
    line_34f = total(line_34f_amount);
    line_35a_d = line_34d;
    line_35a_f = line_34f;
    line_35b_c = line_34c;
    line_35b_e = line_34e;
    line_36a = line_35a_d + line_35a_f;
    line_36b = line_35b_c + line_35b_e;
    line_37 = line_36a - line_36b;

    // Part IV, REMICs; Part V, windfall profit tax; Part VI, the total.
    line_39 = line_38d + line_38e;
    line_42 = line_40 - line_41;
    line_43 = line_29 + line_33 + line_37 + line_39 + line_42;
    carry(line_43, form_1040::line_17);
}
