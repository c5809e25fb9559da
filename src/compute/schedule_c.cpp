// Schedule C (1987), profit or loss from a business, one copy per business (up to
// 20; the computation table runs the first part over them). The lines are named in
// forms/lines/schedule_c.h. The net profit or loss of all copies goes to Form 1040
// line 13; copy 1 keeps the totals of the taxpayer's businesses and of the
// spouse's (the copies whose "whose business" line begins with S), which Schedule
// SE and other forms read.
#include "compute/schedules.h"

#include <cctype>

#include "compute/line_names.h"

using namespace schedule_c;

namespace {

// Whose business a copy is: 'S' for the spouse, anything else the taxpayer.
char whose(int copy) {
    std::string code = read_text(whose_business, copy);
    return code.empty() ? 'T' : static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
}

}  // namespace

void schedule_c_copy() {
    section(line_1a, part3_line_7);

    // Part III, cost of goods sold.
    part3_line_5 = total(part3_line_5_amount);
    part3_line_6 = part3_line_1 + part3_line_2 + part3_line_3 + part3_line_4 + part3_line_5;
    part3_line_8 = part3_line_6 - part3_line_7;

    // Part I, income.
    line_4 = total(line_4_amount);
    line_1c = line_1a - line_1b;
    line_2 = part3_line_8;
    line_3 = line_1c - line_2;
    line_5 = line_3 + line_4;

    // Part II, deductions.
    line_26d = line_26b - line_26c;
    line_28c = line_28a - line_28b;
    line_29 = total(line_29_amount);
    line_30 = line_23 + line_6 + line_24 + line_7 + line_25 + line_8 + line_25_other_1 + line_9 + line_25_other_2 +
              line_10 + line_26a + line_11 + line_12 + line_13 + line_14 + line_26d + line_15 + line_27 + line_16 +
              line_17a + line_28c + line_17b + line_18 + line_19 + line_20 + line_21 + line_22 + line_29;
    line_31 = line_5 - line_30;
    line_31_adjustment_1 = Amount(line_31_adjustment_1);  // written back as read: a typed fraction is cut
    line_31_adjustment_2 = Amount(line_31_adjustment_2);
    line_31_carried = line_31 + line_31_adjustment_1 + line_31_adjustment_2;
}

void schedule_c_totals() {
    Amount all = 0, taxpayer = 0, spouse = 0;
    for (int copy = next_copy(0); copy; copy = next_copy(copy)) {
        Amount profit = read(line_31_carried, copy);
        all = all + profit;
        if (whose(copy) == 'S') spouse = spouse + profit;
        else taxpayer = taxpayer + profit;
    }
    form_1040::line_13 = all;
    taxpayer_net_profit = taxpayer;
    spouse_net_profit = spouse;
}
