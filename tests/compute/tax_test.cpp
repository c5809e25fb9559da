#include <gtest/gtest.h>

#include "compute/compute_state.h"
#include "compute/form_1040.h"
#include "compute/vocabulary.h"

namespace {

struct TaxCase {
    int status;
    double amount;
    double tax;
};

// Expected taxes worked out by hand from the 1987 rate schedules, on the tax-table
// midpoint below 50000 and on the exact amount from 50000 on.
const TaxCase tax_cases[] = {
    {0, 0, 0},           // midpoint 2.5: 11% is 0.275
    {0, -100, 0},        // a negative amount is taxed as the lowest bracket
    {0, 14, 1},          // midpoint 10
    {0, 24, 2},          // midpoint 20
    {0, 25, 4},          // 25-dollar steps: midpoint 37.5, 4.125
    {0, 1800, 200},      // midpoint 1812.5 lies above the 1800 threshold: 199.875
    {0, 2999, 376},      // midpoint 2987.5: 376.125
    {0, 3000, 382},      // 50-dollar steps from 3000: midpoint 3025, 381.75
    {0, 20010, 3351},    // midpoint 20025
    {0, 49999, 13345},   // midpoint 49975
    {0, 50000, 13354},   // rate schedule on the exact amount
    {0, 54000, 14754},   // at a threshold the lower bracket applies
    {0, 64000, 18604},   // 14754 + 38.5% of 10000
    {1, 2990, 329},      // midpoint 2987.5, still 11%: 328.625
    {1, 3010, 334},      // midpoint 3025: 330 + 15% of 25
    {1, 60000, 14090},   // 8840 + 35% of 15000
    {1, 100010, 28444},  // 24590 + 38.5% of 10010 = 28443.85
    {2, 1500, 167},      // midpoint 1512.5: 165 + 1.875
    {2, 20000, 3727},    // midpoint 20025: 2040 + 28% of 6025
    {2, 45000, 12305},   // midpoint 45025 in the top bracket: 12304.625
    {3, 2500, 277},      // midpoint 2512.5: 275 + 1.875
    {3, 30000, 5317},    // midpoint 30025: 3350 + 28% of 7025
    {3, 80000, 22250},   // exactly at the top threshold
    {3, 100000, 29950},  // 22250 + 38.5% of 20000
};

TEST(TaxOnAmount, TableMidpointsAndRateSchedulesOfEveryStatus) {
    for (const TaxCase& c : tax_cases) {
        reset_compute_state();
        calc.filing_status = c.status;
        calc.accumulator = c.amount;
        tax_on_amount();
        EXPECT_EQ(calc.accumulator, c.tax) << "status " << c.status << " amount " << c.amount;
    }
}

TEST(TaxOnAmount, HalfDollarTaxRoundsUp) {
    // Rate-schedule taxes that end in exactly 50 cents go to the dollar above.
    reset_compute_state();
    calc.filing_status = 0;
    calc.accumulator = 54100;  // 14754 + 38.5% of 100 = 14792.5
    tax_on_amount();
    EXPECT_EQ(calc.accumulator, 14793);
    calc.filing_status = 1;
    calc.accumulator = 50010;  // 8840 + 35% of 5010 = 10593.5
    tax_on_amount();
    EXPECT_EQ(calc.accumulator, 10594);
}

struct DeductionCase {
    int status;
    int boxes;
    double deduction;
};

TEST(StandardDeduction, ByStatusAndBoxesWithUnlistedCountsFallingBack) {
    const DeductionCase cases[] = {
        {0, 0, 2540}, {0, 1, 3750}, {0, 2, 4500}, {0, 3, 2540}, {0, 4, 2540},
        {1, 0, 3760}, {1, 1, 5600}, {1, 2, 6200}, {1, 3, 6800}, {1, 4, 7400},
        {2, 0, 1880}, {2, 1, 3100}, {2, 2, 3700}, {2, 3, 4300}, {2, 4, 4900},
        {3, 0, 2540}, {3, 1, 5150}, {3, 2, 5900}, {3, 3, 2540},
    };
    for (const DeductionCase& c : cases)
        EXPECT_EQ(standard_deduction(c.status, c.boxes), c.deduction)
            << "status " << c.status << " boxes " << c.boxes;
}

}  // namespace
