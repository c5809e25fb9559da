// Form 3800 computed by itself ("Compute this form"), with the Form 1040 tax and
// the Form 6251 tentative minimum tax typed: the credit allowed is the smallest of
// the credits, the net tax liability less the tentative minimum tax, and the tax
// liability limit, and never below 0.
#include <gtest/gtest.h>

#include "compute/compute.h"
#include "compute/compute_fixture.h"

namespace {

using Form3800 = ComputeTest;

struct Case {
    const char* name;
    const char* tax;                    // Form 1040 line 152
    const char* tentative_minimum_tax;  // Form 6251 line 46
    const char* credits;                // line 2 (paper 1a)
    // Expected lines 27, 28, 29, 30 and 33 (paper 9 to 13) and Form 1040 line 154.
    const char* line_27;
    const char* line_28;
    const char* line_29;
    const char* line_30;
    const char* line_33;
    const char* on_1040_154;
};

TEST_F(Form3800, CreditAllowedIsTheSmallestOfCreditsTaxLessMinimumTaxAndLimit) {
    const Case cases[] = {
        // The limit: 25,000 and 75% of the 20,000 above it.
        {"limit", "45000", nullptr, "40000", "45000", "25000", "15000", "40000", "40000", "40000"},
        {"net tax exactly 25000", "25000", nullptr, "30000", "25000", "25000", "<none>", "25000",
         "25000", "25000"},
        {"tentative minimum tax", "8000", "6000", "5000", "2000", "8000", "<none>", "8000", "2000", "2000"},
        // A tentative minimum tax above the tax: line 9 is negative, nothing is allowed
        // and the credit on Form 1040 (typed as 123 before) is removed.
        {"minimum tax above the tax", "8000", "9000", "5000", "-1000", "8000", "<none>", "8000",
         "<none>", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(start_program(), 0);
        put_1040(152, c.tax);
        put_1040(154, "123");
        put_cell(29, 1, 46, 1, c.tentative_minimum_tax);
        put_cell(16, 1, 2, 1, c.credits);
        pos.cur_form = 16;
        pos.cur_multiple = 1;
        compute_command(0);
        EXPECT_EQ(cell_text(16, 1, 27), c.line_27);
        EXPECT_EQ(cell_text(16, 1, 28), c.line_28);
        EXPECT_EQ(cell_text(16, 1, 29), c.line_29);
        EXPECT_EQ(cell_text(16, 1, 30), c.line_30);
        EXPECT_EQ(cell_text(16, 1, 33), c.line_33);
        EXPECT_EQ(on_1040(154), c.on_1040_154);
        EXPECT_EQ(cell_text(16, 1, 26), c.tentative_minimum_tax ? c.tentative_minimum_tax : "<none>");
    }
}

}  // namespace
