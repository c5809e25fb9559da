// Supporting forms computed by "Compute this form", where only the form itself is
// computed (the entire return's cases are the client files of tests/compute/
// returns), references that name cells no screen shows, and the explanation of
// the lines written beside the preparer's entries. Every figure is worked by hand
// in the comments.
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include "compute/compute.h"
#include "compute/compute_fixture.h"
#include "compute/explain.h"
#include "compute/value_access.h"

namespace {

using SupportingForms = ComputeTest;

// Every cell of the return, one per text line.
std::string cells_text() {
    std::string out;
    for (const Cell* c = store.cell_head; c; c = c->next)
        out += std::to_string(c->form) + " " + std::to_string(c->multiple) + " " + std::to_string(c->line) + " " +
               std::to_string(c->subline) + " " + c->text + "\n";
    return out;
}

void compute_this_form(int form, int multiple = 1) {
    pos.cur_form = form;
    pos.cur_multiple = multiple;
    pos.cur_line = 1;
    pos.cur_subline = 1;
    compute_command(0);
}

TEST_F(SupportingForms, Form3903ForMarriedFilingSeparatelyAloneWithItsLimits) {
    put_1040(22, "X");            // married filing separately
    put_cell(17, 1, 8, 1, "20");     // 5 travel and lodging
    put_cell(17, 1, 9, 1, "50");     // 6 meals
    put_cell(17, 1, 11, 1, "80");    // 7 above line 6: not limited to it
    put_cell(17, 1, 16, 1, "1000");  // 11 house hunting, travel
    put_cell(17, 1, 17, 1, "1");     // 12 meals
    put_cell(17, 1, 24, 1, "999");   // 17 temporary quarters, lodging
    put_cell(17, 1, 25, 1, "100");   // 18 meals
    put_cell(17, 1, 27, 1, "400");   // 19 typed above line 18
    put_cell(17, 1, 35, 1, "2500");  // 23 real estate
    compute_this_form(17);

    EXPECT_EQ(cell_text(17, 1, 12), "<none>");  // 8 = 50 - 80, not below 0
    EXPECT_EQ(cell_text(17, 1, 14), "100");   // 10 = 20 + 80 + 0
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
    EXPECT_EQ(cell_text(17, 1, 53), "1600");  // 29 = 0 + 100 + 1500
    EXPECT_EQ(cell_text(2, 1, 45), "1600");   // on Schedule A
    // Only the form is computed: neither Schedule A nor Form 1040.
    EXPECT_EQ(cell_text(2, 1, 59), "<none>");
    EXPECT_EQ(on_1040(131), "<none>");
}

TEST_F(SupportingForms, Form4797FromItsSecondCopyComputesCopyOnesSummary) {
    put_cell(22, 2, 77, 1, "9000");  // 20 A gross sales price
    put_cell(22, 2, 81, 1, "5000");  // 21 A cost
    put_cell(22, 2, 78, 1, "3000");  // 20 B
    put_cell(22, 2, 82, 1, "1000");  // 21 B
    put_cell(22, 2, 99, 1, "5000");  // 25a B, above the gain
    compute_this_form(22, 2);

    EXPECT_EQ(cell_text(22, 2, 94), "2000");   // 24 B gain
    EXPECT_EQ(cell_text(22, 2, 103), "2000");  // 25b B: only the gain is recaptured
    EXPECT_EQ(cell_text(22, 2, 173), "6000");  // 30
    EXPECT_EQ(cell_text(22, 2, 175), "2000");  // 31

    EXPECT_EQ(cell_text(22, 2, 93), "4000");   // 24 A gain
    EXPECT_EQ(cell_text(22, 2, 177), "4000");  // 32, no recapture
    EXPECT_EQ(cell_text(22, 1, 19), "4000");   // copy 1 line 4
    EXPECT_EQ(cell_text(22, 1, 23), "4000");   // 6
    EXPECT_EQ(cell_text(22, 1, 28), "4000");   // 8, all given capital treatment
    EXPECT_EQ(cell_text(5, 1, 57), "4000");    // on Schedule D
    EXPECT_EQ(cell_text(22, 1, 45), "2000");   // 12, the recapture
    EXPECT_EQ(on_1040(94), "2000");            // 18b = 16(h) 2000 - 16(g) 0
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

TEST_F(SupportingForms, Form2119ExclusionUpToTheGainAndALoss) {
    struct Case {
        const char* selling_price;
        const char* exclusion_line_35;  // line 35 (11) expected
        const char* line_44;            // 13
    };
    // Single, exclusion elected: 150000 - 9000 - 60000 = 81000, all excluded.
    // Sold at a loss: 50000 - 9000 - 60000 = -19000, nothing after line 11.
    const Case cases[] = {{"150000", "81000", "81000"}, {"50000", "-19000", "<none>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selling_price);
        ASSERT_EQ(start_program(), 0);
        put_1040(18, "X");
        put_cell(12, 1, 19, 1, "X");
        put_cell(12, 1, 29, 1, c.selling_price);
        put_cell(12, 1, 30, 1, "9000");
        put_cell(12, 1, 32, 1, "60000");
        put_cell(12, 1, 60, 1, "5,1,55,1");
        put_cell(5, 1, 55, 1, "500");
        compute_this_form(12);
        EXPECT_EQ(cell_text(12, 1, 35), c.exclusion_line_35);
        EXPECT_EQ(cell_text(12, 1, 44), c.line_44);
        EXPECT_EQ(cell_text(12, 1, 46), "<none>");
        EXPECT_EQ(cell_text(5, 1, 55), "<none>");  // 0 to report
    }
}

TEST_F(SupportingForms, Form4684AloneWithANegativeIncomeAndASectionBGain) {
    put_1040(115, "-5000");         // adjusted gross income below 0: income base 0
    put_cell(21, 1, 11, 1, "1000");  // 2 A basis
    put_cell(21, 1, 27, 1, "300");   // 5 A value before (after: 0)
    put_cell(21, 1, 124, 1, "500");  // 29 (c) gain
    put_cell(21, 1, 133, 1, "-500");  // 31 as the last computation left it...
    put_cell(22, 1, 46, 1, "500");    // ...and sent to Form 4797 line 13 (g)
    compute_this_form(21);

    EXPECT_EQ(cell_text(21, 1, 47), "300");    // 9 A = smaller of 300 and 1000, less 0
    EXPECT_EQ(cell_text(21, 1, 56), "200");    // 12 = 300 - 100
    EXPECT_EQ(cell_text(21, 1, 62), "200");    // 16
    EXPECT_EQ(cell_text(21, 1, 63), "<none>");  // 17 = 10% of 0
    EXPECT_EQ(cell_text(21, 1, 66), "200");    // 18
    EXPECT_EQ(cell_text(2, 1, 43), "200");     // on Schedule A
    EXPECT_EQ(cell_text(21, 1, 133), "500");   // 31 = 500 - 0
    EXPECT_EQ(cell_text(22, 1, 46), "<none>");  // its own 500 of before goes
    EXPECT_EQ(cell_text(22, 1, 47), "500");
    EXPECT_EQ(cell_text(22, 1, 17), "<none>");  // 38 = 0
    EXPECT_EQ(cell_text(2, 1, 116, 1), "<none>");  // 37b + 32 = 0: no row
}

TEST_F(SupportingForms, Form2106StopsAtItsTwentiethCopy) {
    for (int copy : {20, 21}) {
        put_cell(11, copy, 23, 1, "500");        // 7 A reimbursed, no expenses
        put_cell(11, copy, 137, 1, "1,1,99,1");  // both post to Form 1040 line 19
    }
    compute_this_form(11);
    EXPECT_EQ(cell_text(11, 20, 29), "500");
    EXPECT_EQ(cell_text(11, 21, 29), "<none>");
    EXPECT_EQ(on_1040(99), "500");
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

namespace {

// 1 when a screen shows the cell: a value field, a detail item or a detail total.
bool shown(const Cell* c) {
    return key_can_be_shown(c->form, c->multiple, c->line, c->subline) ||
           (c->subline == detail_total_subline && key_can_be_shown(c->form, c->multiple, c->line, 1));
}

TEST(SupportingFormsRobustness, AnyEntriesComputeToCellsTheProgramCanShow) {
    const int forms[] = {11, 12, 17, 21, 22, 23, 30};
    const char* texts[] = {"abc",   "-5",      "1e308",    "-1e308",    "0.5",      "-0.4",       "99999999999999999999",
                           "nan",   "inf",     "X",        "5,1,55,1",  "2,1,117,7", "5,1,55,0",   "36,99,999,999",
                           "1,1,99,1", "12000", "250.75",  "0",         "-0",       " 7 apples",  "1,,1,1"};
    std::mt19937 random(18);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(start_program(), 0);
        std::set<std::tuple<int, int, int, int>> typed;
        int entries = 5 + static_cast<int>(random() % 60);
        for (int i = 0; i < entries; ++i) {
            int form = forms[random() % std::size(forms)];
            int multiple = 1 + static_cast<int>(random() % 3);
            int line = 1 + static_cast<int>(random() % 200);
            const char* text = texts[random() % std::size(texts)];
            put_cell(form, multiple, line, 1, text);
            typed.insert({form, multiple, line, 1});
        }
        // The two references of these forms, with amounts for them to post.
        const char* references[] = {"5,1,55,1", "5,1,55,0", "5,1,55,7", "36,99,999,999", "1,2,99,1",
                                    "8,1,10,1", "2,1,117,3", "2,1,117,100", "5,1,1,1", "1,1,99,1"};
        put_cell(12, 1, 29, 1, "12000");
        put_cell(12, 1, 60, 1, references[random() % std::size(references)]);
        put_cell(11, 1, 23, 1, "700");
        put_cell(11, 1, 137, 1, references[random() % std::size(references)]);
        for (int line : {29, 60}) typed.insert({12, 1, line, 1});
        for (int line : {23, 137}) typed.insert({11, 1, line, 1});
        put_cell(2, 1, 116, 1, texts[random() % std::size(texts)]);
        put_cell(2, 1, 117, 1, texts[random() % std::size(texts)]);
        typed.insert({2, 1, 116, 1});
        typed.insert({2, 1, 117, 1});
        compute_command(1);
        ASSERT_TRUE(store_in_order());
        for (const Cell* c = store.cell_head; c; c = c->next) {
            if (typed.count({c->form, c->multiple, c->line, c->subline})) continue;
            EXPECT_TRUE(shown(c)) << "form " << c->form << " copy " << c->multiple << " line " << c->line
                                  << " sub-line " << c->subline << ": " << c->text;
            EXPECT_FALSE(c->text.empty());
            EXPECT_LE(c->text.size(), static_cast<size_t>(max_entry_length));
        }
        // Form 4684 writes Form 4797 lines that Form 4797, computed before it, takes
        // at the next computation, and Form 4868, computed before Form 1040, takes
        // the total tax of the computation before; after that a computation changes
        // nothing.
        compute_command(1);
        compute_command(1);
        std::string settled = cells_text();
        compute_command(1);
        EXPECT_EQ(cells_text(), settled);
    }
}

}  // namespace
