// Schedule D (1987), capital gains and losses, in two halves: the first (Parts I
// to III: short- and long-term gains and losses and the loss limit, carried to
// Form 1040 line 14) runs with the income forms; the second (Part V, the loss
// carryovers to 1988, or Part IV, the tax with the maximum rate on net capital
// gain, carried to Form 1040 line 37) once taxable income is known. The lines are
// named in forms/lines/schedule_d.h.
#include "compute/schedules.h"

#include "compute/line_names.h"
#include "compute/tax_year_1987.h"

namespace ty = tax_year_1987;
using namespace schedule_d;

namespace {

// The largest net capital loss allowed against other income.
Amount loss_limit() {
    return filing_status() == ty::status_separate
               ? figure(ty::capital_loss_limit_separate, "capital loss limit, married filing separately")
               : figure(ty::capital_loss_limit, "capital loss limit");
}

}  // namespace

void schedule_d_first_half() {
    section(line_3, line_6);
    section(line_10, line_15);

    // Part I, short-term: the transactions split into losses and gains item by item.
    GainLoss short_a = gain_loss(line_2a_item_sales);
    line_2a_sales = short_a.sales;
    line_2a_cost = short_a.costs;
    line_2a_loss = short_a.losses;
    line_2a_gain = short_a.gains;
    line_2b = line_2a_sales;
    GainLoss short_c = gain_loss(line_2c_item_sales);
    line_2c_sales = short_c.sales;
    line_2c_cost = short_c.costs;
    line_2c_loss = short_c.losses;
    line_2c_gain = short_c.gains;
    line_7_losses = line_2a_loss + line_2c_loss + line_5_loss + line_6;
    line_7_gains = line_2a_gain + line_2c_gain + line_3 + line_4 + line_5_gain;
    line_8 = line_7_gains - line_7_losses;

    // Part II, long-term.
    GainLoss long_a = gain_loss(line_9a_item_sales);
    line_9a_sales = long_a.sales;
    line_9a_cost = long_a.costs;
    line_9a_loss = long_a.losses;
    line_9a_gain = long_a.gains;
    line_9b = line_9a_sales;
    GainLoss long_c = gain_loss(line_9c_item_sales);
    line_9c_sales = long_c.sales;
    line_9c_cost = long_c.costs;
    line_9c_loss = long_c.losses;
    line_9c_gain = long_c.gains;
    line_16_losses = line_9a_loss + line_9c_loss + line_12_loss + line_15;
    line_16_gains = line_9a_gain + line_9c_gain + line_10 + line_11 + line_12_gain + line_13 + line_14;
    line_17 = line_16_gains - line_16_losses;

    // Part III, summary: a net loss is allowed down to the limit.
    line_18 = line_17 + line_8;
    line_19 = line_18 < 0 ? larger(line_18, -loss_limit()) : Amount(0);
    carry(line_18 < 0 ? line_19 : line_18, form_1040::line_14);
}

void schedule_d_second_half() {
    section(line_8, line_8);
    section(line_17, line_19);
    section(line_42, line_47);

    if (line_18 < 0) {
        // Part V: what of the loss is not allowed this year is carried to 1988.
        bool carryover = line_18 < line_19;
        for (const Line& line : {line_20, line_21, line_22, line_23, line_24, line_25, line_26, line_27, line_28})
            remove(line);
        if (carryover && line_8 < 0) {
            line_29 = -line_8;
            line_30 = line_17 > 0 ? line_17 : Amount(0);
            line_31 = line_29 - line_30;
            line_32 = smaller(line_31, -line_19);
            line_33 = line_31 - line_32;
        } else {
            for (const Line& line : {line_29, line_30, line_31, line_32, line_33}) remove(line);
        }
        if (carryover && line_17 < 0) {
            line_34 = -line_17;
            line_35 = line_8 > 0 ? line_8 : Amount(0);
            line_36 = line_34 - line_35;
            line_37 = -line_19 - line_32;
            line_38 = line_36 - line_37;
        } else {
            for (const Line& line : {line_34, line_35, line_36, line_37, line_38}) remove(line);
        }
    } else {
        // Part IV: the 28% maximum rate, when lines 17 and 18 are gains and taxable
        // income is above the figure of the filing status.
        Amount taxable_income = form_1040::line_36;
        const ty::MaximumRateFigures& figures = ty::maximum_rate_figures[filing_status() & 3];
        if (line_18 > 0 && line_17 > 0 && taxable_income > figure(figures.applies_above, "maximum rate applies above")) {
            line_20 = taxable_income;
            line_21 = smaller(line_18, line_17);
            line_22 = line_20 - line_21;
            line_23 = figure(figures.bracket_top, "top of the 15% bracket");
            line_24 = larger(line_22, line_23);
            line_25 = line_20 - line_24;
            line_26 = tax_on(line_24);
            line_27 = rounded(at_rate(line_25, ty::capital_gain_rate_per_mille, "maximum rate"));
            line_28 = line_26 + line_27;
        } else {
            for (const Line& line : {line_20, line_21, line_22, line_23, line_24, line_25, line_26, line_27, line_28})
                remove(line);
        }
        for (const Line& line : {line_29, line_30, line_31, line_32, line_33, line_34, line_35, line_36, line_37, line_38})
            remove(line);
    }

    // Part VII, bartering income.
    line_48 = line_42 + line_43 + line_44 + line_45 + line_46 + line_47;
    carry(line_28, form_1040::line_37_schedule_d);
}
