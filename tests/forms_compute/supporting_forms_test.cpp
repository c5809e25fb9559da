// Supporting forms computed by "Compute this form", where only the form itself is
// computed (the entire return's cases are the client files of tests/compute/
// returns), references that name cells no screen shows, and the explanation of
// the lines written beside the preparer's entries. Every figure is worked by hand
// in the comments.
#include <string>

#include "compute/compute.h"
#include "compute/compute_fixture.h"
#include "compute/explain.h"

namespace {

using SupportingForms = ComputeTest;

void compute_this_form(int form, int multiple = 1) {
    pos.cur_form = form;
    pos.cur_multiple = multiple;
    pos.cur_line = 1;
    pos.cur_subline = 1;
    compute_command(0);
}

TEST_F(SupportingForms, Form3903ForMarriedFilingSeparatelyAloneWithItsLimits) {
    put_1040(22, "X");            // married filing separately
    put_cell(17, 1, 16, 1, "1000");  // 11 house hunting, travel
    put_cell(17, 1, 17, 1, "1");     // 12 meals
    put_cell(17, 1, 24, 1, "999");   // 17 temporary quarters, lodging
    put_cell(17, 1, 25, 1, "100");   // 18 meals
    put_cell(17, 1, 27, 1, "400");   // 19 typed above line 18
    put_cell(17, 1, 35, 1, "2500");  // 23 real estate
    compute_this_form(17);

    EXPECT_EQ(cell_text(17, 1, 20), "1");     // 14 = 1 - 0
    EXPECT_EQ(cell_text(17, 1, 21), "1");     // 15 = 80% of 1 = 0.8, rounded
    EXPECT_EQ(cell_text(17, 1, 22), "1001");  // 16 = 1000 + 0 + 1
    EXPECT_EQ(cell_text(17, 1, 28), "<none>");  // 20 = 100 - 100 (19 counts as 100)
    EXPECT_EQ(cell_text(17, 1, 27), "400");   // 19 keeps what was typed
    EXPECT_EQ(cell_text(17, 1, 30), "1099");  // 22 = 999 + 100 + 0
    EXPECT_EQ(cell_text(17, 1, 41), "2100");  // 25
    EXPECT_EQ(cell_text(17, 1, 44), "750");   // 26, limit 750 for separate returns
    EXPECT_EQ(cell_text(17, 1, 46), "3250");  // 27 = 2500 + 0 + 750
    EXPECT_EQ(cell_text(17, 1, 49), "1500");  // 28, limit 1500
    EXPECT_EQ(cell_text(17, 1, 53), "1500");  // 29
    EXPECT_EQ(cell_text(2, 1, 45), "1500");   // on Schedule A
    // Only the form is computed: neither Schedule A nor Form 1040.
    EXPECT_EQ(cell_text(2, 1, 59), "<none>");
    EXPECT_EQ(on_1040(131), "<none>");
}

TEST_F(SupportingForms, Form4797FromItsSecondCopyComputesCopyOnesSummary) {
    put_cell(22, 2, 77, 1, "9000");  // 20 A gross sales price
    put_cell(22, 2, 81, 1, "5000");  // 21 A cost
    compute_this_form(22, 2);

    EXPECT_EQ(cell_text(22, 2, 93), "4000");   // 24 A gain
    EXPECT_EQ(cell_text(22, 2, 177), "4000");  // 32, no recapture
    EXPECT_EQ(cell_text(22, 1, 19), "4000");   // copy 1 line 4
    EXPECT_EQ(cell_text(22, 1, 23), "4000");   // 6
    EXPECT_EQ(cell_text(22, 1, 28), "4000");   // 8, all given capital treatment
    EXPECT_EQ(cell_text(5, 1, 57), "4000");    // on Schedule D
    EXPECT_EQ(on_1040(94), "<none>");          // 18b = 0
    EXPECT_EQ(pos.cur_multiple, 2);
}

TEST_F(SupportingForms, Form2119WithAReplacementPlannedReportsNoGain) {
    put_cell(12, 1, 29, 1, "150000");
    put_cell(12, 1, 30, 1, "9000");
    put_cell(12, 1, 32, 1, "60000");
    put_cell(12, 1, 36, 1, "X");  // 12 will replace in time
    put_cell(12, 1, 60, 1, "5,1,55,1");
    put_cell(5, 1, 55, 1, "81000");  // posted before the box was marked
    compute_this_form(12);

    EXPECT_EQ(cell_text(12, 1, 35), "81000");  // 11 keeps the gain
    EXPECT_EQ(cell_text(12, 1, 54), "<none>");
    EXPECT_EQ(cell_text(5, 1, 55), "<none>");  // 0 posted
}

TEST_F(SupportingForms, AReferenceToACellNoScreenShowsPostsNothing) {
    // Form 2119 with a gain of 81000 to report: 150000 - 9000 - 60000.
    struct Case {
        const char* reference;
        int form, multiple, line, subline;
        bool posted;
    };
    const Case cases[] = {
        {"5,1,55,1", 5, 1, 55, 1, true},       // Schedule D, a value field
        {"2,1,117,2", 2, 1, 117, 2, true},     // row 2 of a Schedule A detail column
        {"5,1,55,0", 5, 1, 55, 0, false},      // sub-line 0
        {"5,1,55,2", 5, 1, 55, 2, false},      // a second cell of a plain line
        {"5,1,1,1", 5, 1, 1, 1, false},        // a heading without a value field
        {"5,1,999,1", 5, 1, 999, 1, false},    // beyond the form
        {"1,2,99,1", 1, 2, 99, 1, false},      // Form 1040 has no copy 2
        {"8,1,10,1", 8, 1, 10, 1, false},      // Schedule R has no layout
        {"2,1,117,100", 2, 1, 117, 100, false},  // the total row is the computation's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        ASSERT_EQ(start_program(), 0);
        put_cell(12, 1, 29, 1, "150000");
        put_cell(12, 1, 30, 1, "9000");
        put_cell(12, 1, 32, 1, "60000");
        put_cell(12, 1, 60, 1, c.reference);
        compute_this_form(12);
        EXPECT_EQ(cell_text(c.form, c.multiple, c.line, c.subline), c.posted ? "81000" : "<none>");
        EXPECT_EQ(cell_text(12, 1, 35), "81000");
    }
}

TEST_F(SupportingForms, TheLinesWrittenBesideThePreparersEntriesExplainThemselves) {
    put_1040(18, "X");
    put_cell(2, 1, 116, 1, "Union dues");  // the preparer's row
    put_cell(2, 1, 117, 1, "700");
    put_cell(21, 1, 123, 1, "600");        // 29 (b)(ii), copy 1
    put_cell(21, 2, 127, 1, "150");        // 29 (b)(ii) row 2, copy 2
    put_cell(22, 1, 47, 1, "250");         // typed on Form 4797 line 13 (h)
    start_explanation();
    compute_command(1);
    stop_explanation();

    // 32 = 30 (b)(ii) = 600 + 150, from both copies, into a row of its own.
    EXPECT_EQ(cell_text(21, 1, 135), "750");
    EXPECT_EQ(cell_text(2, 1, 116, 1), "Union dues");
    EXPECT_EQ(cell_text(2, 1, 116, 2), "From Form 4684");
    EXPECT_EQ(cell_text(2, 1, 117, 2), "750");
    EXPECT_EQ(cell_text(22, 1, 47), "250");  // 31 = 0 leaves the typed entry
    std::string row = explanation_of(2, 1, 117);
    EXPECT_NE(row.find("row 2 = 750"), std::string::npos) << row;
    EXPECT_NE(row.find("Form 4684"), std::string::npos) << row;
    std::string total = explanation_of(21, 1, 130);
    EXPECT_NE(total.find("copy 2"), std::string::npos) << total;
}

}  // namespace
