// Form 8615 computed by itself ("Compute this form"), with the child's taxable
// income on Form 1040 and Schedule D's gains typed: the capital gain alternative
// replaces the tax on line 8 (paper line 9) only when it applies and is smaller.
#include <gtest/gtest.h>

#include "compute/compute.h"
#include "compute/compute_fixture.h"

namespace {

using Form8615 = ComputeTest;

struct Case {
    const char* name;
    int parent_box;              // line 4 single, 5 joint, 6 separate, 7 head of household
    const char* parents_income;  // line 22 (paper 6)
    const char* long_term_gain;  // Schedule D line 61
    const char* net_gain;        // Schedule D line 64
    const char* tax;             // expected line 30
    int box;                     // expected method box: 27 table, 28 rate schedule, 29 Schedule D
};

TEST_F(Form8615, CapitalGainAlternativeReplacesTheParentsRateTaxWhenSmaller) {
    // Line 25 (paper 8) is line 19 (2,000) + line 22.
    const Case cases[] = {
        // Joint, 60,000 with a net capital gain of 20,000: tax on 40,000 (7,447) +
        // 28% of 20,000 (5,600) = 13,047, below the rate-schedule tax of 14,090.
        {"joint", 5, "58000", "20000", "25000", "13047", 29},
        // Single, 60,000 with a gain of 50,000: the base is raised to 16,800; tax on
        // it (2,455) + 28% of 43,200 (12,096) = 14,551, below 17,064.
        {"base raised to the floor", 4, "58000", "50000", "50000", "14551", 29},
        // Joint, 44,000: not above the 45,000 threshold, so the tax table stands.
        {"below the threshold", 5, "42000", "20000", "25000", "8567", 27},
        // A net loss on Schedule D: no alternative.
        {"no net gain", 5, "58000", "20000", "-1000", "14090", 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(start_program(), 0);
        put_1040(18, "X");
        put_1040(135, "2000");
        put_cell(5, 1, 61, 1, c.long_term_gain);
        put_cell(5, 1, 64, 1, c.net_gain);
        put_cell(38, 1, c.parent_box, 1, "X");
        put_cell(38, 1, 13, 1, "3000");
        put_cell(38, 1, 15, 1, "1000");
        put_cell(38, 1, 22, 1, c.parents_income);
        put_cell(38, 1, 35, 1, "1000");
        pos.cur_form = 38;
        pos.cur_multiple = 1;
        compute_command(0);
        EXPECT_EQ(cell_text(38, 1, 30), c.tax);
        for (int box : {27, 28, 29}) EXPECT_EQ(cell_text(38, 1, box), box == c.box ? "X" : "<none>") << box;
        // The child's own tax (single, on 2,000: 230) is smaller; line 56 (paper 18)
        // is line 49, the parent's-rate tax less the parent's tax, and Form 1040 gets it.
        std::string child_tax = std::to_string(std::stoi(c.tax) - 1000);
        EXPECT_EQ(cell_text(38, 1, 54), "230");
        EXPECT_EQ(cell_text(38, 1, 56), child_tax);
        EXPECT_EQ(on_1040(142), child_tax);
    }
}

}  // namespace
