// Schedule B (1987), interest and dividend income; the lines are named in
// forms/lines/schedule_b.h. Interest goes to Form 1040 line 8, dividends to Form
// 1040 line 10 and capital gain distributions to Schedule D line 13.
#include "compute/schedules.h"

#include "compute/line_names.h"

using namespace schedule_b;

void compute_schedule_b() {
    // Part I, interest income.
    line_1 = total(line_1_amount);
    line_2 = total(line_2_amount);
    line_3 = line_1 + line_2;
    carry(line_3, form_1040::line_8);

    // Part II, dividend income: each item totalled across, each column down.
    ColumnTotals dividends = cross_total(line_4_ordinary, 4);
    line_4 = dividends.column[3];
    line_5 = dividends.column[3];
    line_6 = dividends.column[1];
    carry(line_6, schedule_d::line_13);
    line_7 = dividends.column[2];
    line_8 = line_6 + line_7;
    line_9 = line_5 - line_8;
    carry(line_9, form_1040::line_10);
}
