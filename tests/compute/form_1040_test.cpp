#include <string>
#include <vector>

#include "compute/compute.h"
#include "compute/compute_fixture.h"

namespace {

class Form1040 : public ComputeTest {
protected:
    void SetUp() override {
        ComputeTest::SetUp();
        ASSERT_EQ(pos.cur_form, 1);
    }
    // "Compute this form" on Form 1040.
    static void compute() { compute_command(0); }
    // Typed income on line 90, so that taxable income can be set without detail rows.
    static void income(const char* amount) { put_1040(90, amount); }
};

const char* none = "<none>";

TEST_F(Form1040, SmallReturnWithWagesAndInterestEndsInARefund) {
    put_1040(18, "X");                 // single
    put_1040(31, "X");                 // exemption for the taxpayer
    put_1040(87, "1000");              // taxable interest
    put_cell(1, 1, 301, 1, "Acme");    // wage detail: description, code, wages, withheld, FICA
    put_cell(1, 1, 302, 1, "t");
    put_cell(1, 1, 303, 1, "25000");
    put_cell(1, 1, 304, 1, "4000");
    put_cell(1, 1, 305, 1, "1788");
    put_1040(180, "15");               // applied to next year's estimated tax
    compute();

    EXPECT_EQ(on_1040(29), "1");
    EXPECT_EQ(on_1040(84), "1");
    EXPECT_EQ(on_1040(134), "1900");
    EXPECT_EQ(on_1040(86), "25000");
    EXPECT_EQ(on_1040(303, 100), "25000");
    EXPECT_EQ(on_1040(304, 100), "4000");
    EXPECT_EQ(on_1040(305, 100), "1788");
    EXPECT_EQ(on_1040(104), "26000");
    EXPECT_EQ(on_1040(114), none);
    EXPECT_EQ(on_1040(115), "26000");
    EXPECT_EQ(on_1040(116), "26000");
    EXPECT_EQ(on_1040(122), none);
    EXPECT_EQ(on_1040(129), none);
    EXPECT_EQ(on_1040(131), "2540");
    EXPECT_EQ(on_1040(133), "23460");
    EXPECT_EQ(on_1040(135), "21560");
    EXPECT_EQ(on_1040(139), "X");
    EXPECT_EQ(on_1040(140), none);
    EXPECT_EQ(on_1040(143), "3785");  // midpoint 21575: 2448 + 28% of 4775
    EXPECT_EQ(on_1040(147), "3785");
    EXPECT_EQ(on_1040(152), "3785");
    EXPECT_EQ(on_1040(163), "3785");
    EXPECT_EQ(on_1040(169), "3785");
    EXPECT_EQ(on_1040(170), "4000");
    EXPECT_EQ(on_1040(177), "4000");
    EXPECT_EQ(on_1040(178), "215");
    EXPECT_EQ(on_1040(179), "200");
    EXPECT_EQ(on_1040(182), none);

    // Computing again gives the same return.
    int cells = cell_count();
    compute();
    EXPECT_EQ(cell_count(), cells);
    EXPECT_EQ(on_1040(179), "200");

    // The entire return reaches the same figures.
    compute_command(1);
    EXPECT_EQ(cell_count(), cells);
    EXPECT_EQ(on_1040(143), "3785");
    EXPECT_EQ(on_1040(179), "200");
}

TEST_F(Form1040, TotalIncomeLeavesOutTheShownAmountsAndTakesTheDetails) {
    put_1040(18, "X");
    put_1040(86, "9999");  // typed without a wage detail: replaced by the (empty) total
    for (int line : {87, 89, 90, 91, 92, 93, 94, 96, 97, 98, 99, 101}) put_1040(line, "100");
    for (int line : {88, 95, 100}) put_1040(line, "5000");  // shown, not added
    put_cell(1, 1, 306, 1, "Prize");
    put_cell(1, 1, 307, 1, "250");
    put_cell(1, 1, 307, 2, "50");
    for (int line : {105, 106, 107, 108, 109, 110, 113}) put_1040(line, "10");
    for (int line : {111, 112}) put_1040(line, "500");  // text of the adjustment line
    compute();
    EXPECT_EQ(on_1040(86), none);
    EXPECT_EQ(on_1040(103), "300");
    EXPECT_EQ(on_1040(307, 100), "300");
    EXPECT_EQ(on_1040(104), "1500");  // 12 x 100 + 300
    EXPECT_EQ(on_1040(114), "70");
    EXPECT_EQ(on_1040(115), "1430");
    EXPECT_EQ(on_1040(116), "1430");
}

TEST_F(Form1040, ExemptionsCountBoxesAndTypedNumbers) {
    put_1040(31, "X");
    put_1040(32, "X");
    put_1040(34, "2");
    put_1040(48, "1");
    put_1040(74, "1");
    compute();
    EXPECT_EQ(on_1040(29), "2");
    EXPECT_EQ(on_1040(84), "6");
    EXPECT_EQ(on_1040(134), "11400");

    put_1040(32, nullptr);
    put_1040(34, nullptr);
    put_1040(74, nullptr);
    put_1040(61, "1");
    compute();
    EXPECT_EQ(on_1040(84), "3");
    EXPECT_EQ(on_1040(134), "5700");
}

TEST_F(Form1040, StandardDeductionByStatusBoxesAndDependantRule) {
    struct Case {
        const char* what;
        int status_line;  // 0 for none marked
        std::vector<int> boxes;
        const char* wages;
        const char* deduction;  // line 131
    };
    const Case cases[] = {
        {"single", 18, {}, "20000", "2540"},
        {"no status: joint figures", 0, {}, "20000", "3760"},
        {"joint, both 65 and blind", 20, {117, 118, 119, 120}, "20000", "7400"},
        {"separate, two boxes", 22, {117, 119}, "20000", "3700"},
        {"head of household, one box", 24, {118}, "20000", "5150"},
        {"single 65 or older", 18, {117}, "20000", "3750"},
        {"single, deduction not allowed", 18, {126}, "20000", nullptr},
        {"single dependant, wages 300", 18, {123}, "300", "500"},
        {"single dependant, wages 4000", 18, {123}, "4000", "2540"},
        {"single dependant 65, wages 300", 18, {123, 117}, "300", "1250"},
        {"joint dependant, one box, wages 300", 20, {123, 118}, "300", "1100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(start_program(), 0);
        if (c.status_line) put_1040(c.status_line, "X");
        for (int line : c.boxes) put_1040(line, "X");
        put_cell(1, 1, 303, 1, c.wages);
        compute();
        int counted = 0;
        for (int line : c.boxes) counted += line >= 117 && line <= 120;
        EXPECT_EQ(on_1040(122), counted ? std::to_string(counted) : none);
        EXPECT_EQ(on_1040(131), c.deduction ? c.deduction : none);
        double agi = std::stod(c.wages), sd = c.deduction ? std::stod(c.deduction) : 0;
        std::string left = std::to_string(static_cast<long>(agi - sd));
        EXPECT_EQ(on_1040(133), agi - sd == 0 ? none : left);
    }
}

TEST_F(Form1040, ItemisedDeductionsAgainstTheStandardDeduction) {
    struct Case {
        const char* itemised;
        const char* line_129;
        const char* line_131;
    };
    const Case cases[] = {
        {"2540", "2540", none},  // equal: the itemised deductions are kept
        {"3000", "3000", none},
        {"2000", none, "2540"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemised);
        ASSERT_EQ(start_program(), 0);
        put_1040(18, "X");
        income("10000");
        put_1040(129, c.itemised);
        compute();
        EXPECT_EQ(on_1040(129), c.line_129);
        EXPECT_EQ(on_1040(131), c.line_131);
    }
}

TEST_F(Form1040, TaxBoxesAndTheScheduleDAndForm8615Taxes) {
    // Single, no exemptions: taxable income = income - 2540.
    struct Case {
        const char* what;
        const char* income;
        const char* line_141;
        const char* line_142;
        const char* tax;
        const char* box_139;
        const char* box_140;
        const char* left_141;
        const char* left_142;
    };
    const Case cases[] = {
        {"tax table", "22550", nullptr, nullptr, "3351", "X", none, none, none},
        {"49999", "52539", nullptr, nullptr, "13345", "X", none, none, none},
        {"rate schedule at 50000", "52540", nullptr, nullptr, "13354", none, "X", none, none},
        {"no taxable income", "1000", nullptr, nullptr, none, "X", none, none, none},
        {"Schedule D tax lower", "22550", "3000", nullptr, "3000", none, none, "3000", none},
        // Lines 141 and 142 are other forms' results: they are never removed.
        {"Schedule D tax higher", "22550", "3400", nullptr, "3351", "X", none, "3400", none},
        {"Form 8615 tax higher", "22550", "3000", "3500", "3500", none, none, "3000", "3500"},
        {"Form 8615 tax lower", "22550", nullptr, "3000", "3351", "X", none, none, "3000"},
        {"Form 8615 above Schedule D, both below", "22550", "2000", "2500", "2500", none, none, "2000", "2500"},
        {"Schedule D equal to the tax", "22550", "3351", nullptr, "3351", "X", none, "3351", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(start_program(), 0);
        put_1040(18, "X");
        income(c.income);
        put_1040(141, c.line_141);
        put_1040(142, c.line_142);
        put_1040(144, "7");
        put_1040(145, "3");
        compute();
        EXPECT_EQ(on_1040(143), c.tax);
        EXPECT_EQ(on_1040(139), c.box_139);
        EXPECT_EQ(on_1040(140), c.box_140);
        EXPECT_EQ(on_1040(141), c.left_141);
        EXPECT_EQ(on_1040(142), c.left_142);
        EXPECT_EQ(on_1040(146), "10");
        double tax = c.tax == none ? 0 : std::stod(c.tax);
        EXPECT_EQ(on_1040(147), std::to_string(static_cast<long>(tax + 10)));
    }
}

TEST_F(Form1040, CreditsAreTakenInTwoStepsAndNeverBelowZero) {
    put_1040(18, "X");
    income("22550");  // tax 3351
    put_1040(148, "300");
    put_1040(150, "51");
    put_1040(153, "100");
    for (int line : {154, 155, 157, 158, 159, 160}) put_1040(line, "10");
    put_1040(156, "999");  // text among the credit lines
    compute();
    EXPECT_EQ(on_1040(151), "351");
    EXPECT_EQ(on_1040(152), "3000");
    EXPECT_EQ(on_1040(161), "60");
    EXPECT_EQ(on_1040(162), "160");
    EXPECT_EQ(on_1040(163), "2840");

    put_1040(150, "5000");
    compute();
    EXPECT_EQ(on_1040(152), none);
    EXPECT_EQ(on_1040(163), none);
    EXPECT_EQ(on_1040(169), none);
}

TEST_F(Form1040, CreditsStartFromTheTaxAsComputedNotAsStored) {
    // Line 147 is 3351 + 0.5 = 3351.5 (stored as 3351); less 0.3 of credits it is
    // 3351.2, stored as 3351. Taken from the stored 3351 it would give 3350.
    put_1040(18, "X");
    income("22550");  // tax 3351
    put_1040(144, "0.5");
    put_1040(150, "0.3");
    compute();
    EXPECT_EQ(on_1040(147), "3351");
    EXPECT_EQ(on_1040(151), "0");
    EXPECT_EQ(on_1040(152), "3351");
    EXPECT_EQ(on_1040(163), "3351");
    // The entire return ends each Form 1040 step with all five parts in order.
    compute_command(1);
    EXPECT_EQ(on_1040(152), "3351");
    EXPECT_EQ(on_1040(163), "3351");
}

TEST_F(Form1040, BalanceDueRefundOrNone) {
    struct Case {
        const char* what;
        const char* withheld;
        const char* applied;  // line 180
        const char* l178;
        const char* l179;
        const char* l180;
        const char* l182;
    };
    // Total tax: 3351 + 100 (line 167) + 49 (line 168) = 3500. Line 180 is the
    // preparer's: it stays as typed whether or not there is an overpayment.
    const Case cases[] = {
        {"amount owed", "3000", "20", none, none, "20", "400"},
        {"refund", "3900", "200", "500", "300", "200", none},
        {"equal", "3400", "20", none, none, "20", "None"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(start_program(), 0);
        put_1040(18, "X");
        income("22550");
        put_1040(167, "100");
        put_1040(168, "49");
        put_cell(1, 1, 304, 1, c.withheld);
        put_1040(176, "100");
        put_1040(180, c.applied);
        compute();
        EXPECT_EQ(on_1040(169), "3500");
        EXPECT_EQ(on_1040(177), std::to_string(std::stol(c.withheld) + 100));
        EXPECT_EQ(on_1040(178), c.l178);
        EXPECT_EQ(on_1040(179), c.l179);
        EXPECT_EQ(on_1040(180), c.l180);
        EXPECT_EQ(on_1040(182), c.l182);
    }
}


// Whole returns worked by hand from the 1987 figures, computed as the entire return.
// Each wage row is description, code, wages, withheld.
TEST_F(Form1040, WholeReturnsWorkedByHand) {
    struct Entry {
        int line;
        const char* text;
    };
    struct W2 {
        const char* name;
        const char* code;
        const char* wages;
        const char* withheld;
    };
    struct Case {
        const char* what;
        std::vector<Entry> typed;
        std::vector<W2> wages;
        std::vector<Entry> expected;  // "<none>" for a removed line
    };
    const Case cases[] = {
        {"single, wages only",
         {{18, "X"}, {31, "X"}},
         {{"Acme", "t", "30000", "4500"}},
         {{29, "1"}, {84, "1"}, {86, "30000"}, {104, "30000"}, {116, "30000"}, {131, "2540"},
          {133, "27460"}, {134, "1900"}, {135, "25560"}, {139, "X"}, {140, none}, {143, "4905"},
          {169, "4905"}, {170, "4500"}, {177, "4500"}, {178, none}, {182, "405"}}},
        {"joint, two W-2s, interest and dividends typed",
         {{20, "X"}, {31, "X"}, {32, "X"}, {34, "2"}, {87, "1200"}, {89, "800"}},
         {{"Big", "t", "28000", "3000"}, {"Small", "s", "22000", "2500"}},
         {{29, "2"}, {84, "4"}, {86, "50000"}, {104, "52000"}, {116, "52000"}, {131, "3760"},
          {133, "48240"}, {134, "7600"}, {135, "40640"}, {139, "X"}, {143, "7615"},
          {170, "5500"}, {177, "5500"}, {182, "2115"}}},
        {"head of household with a dependant",
         {{24, "X"}, {31, "X"}, {34, "1"}},
         {{"Emp", "t", "35000", "5000"}},
         {{84, "2"}, {131, "2540"}, {134, "3800"}, {135, "28660"}, {143, "4939"},
          {178, "61"}, {179, "61"}, {182, none}}},
        {"married filing separately",
         {{22, "X"}, {31, "X"}},
         {{"Emp", "t", "20000", "3000"}},
         {{131, "1880"}, {133, "18120"}, {135, "16220"}, {143, "2663"}, {178, "337"},
          {179, "337"}}},
        {"dependant child: earned income as standard deduction, tax paid exactly",
         {{18, "X"}, {87, "900"}, {123, "X"}},
         {{"Shop", "t", "1500", "100"}},
         {{29, none}, {84, none}, {104, "2400"}, {131, "1500"}, {133, "900"}, {134, none},
          {135, "900"}, {143, "100"}, {178, none}, {182, "None"}}},
        {"single over 50000: rate schedule",
         {{18, "X"}, {31, "X"}},
         {{"Corp", "t", "80000", "15000"}},
         {{135, "75560"}, {139, none}, {140, "X"}, {143, "23055"}, {182, "8055"}}},
        {"joint, itemised deductions typed on the form",
         {{20, "X"}, {31, "X"}, {32, "X"}, {129, "9000"}},
         {{"A", "t", "60000", "9000"}},
         {{129, "9000"}, {131, none}, {133, "51000"}, {134, "3800"}, {135, "47200"},
          {143, "9619"}, {182, "619"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(start_program(), 0);
        for (const Entry& e : c.typed) put_1040(e.line, e.text);
        int row = 1;
        for (const W2& w : c.wages) {
            put_cell(1, 1, 301, row, w.name);
            put_cell(1, 1, 302, row, w.code);
            put_cell(1, 1, 303, row, w.wages);
            put_cell(1, 1, 304, row, w.withheld);
            ++row;
        }
        compute_command(1);
        for (const Entry& e : c.expected) EXPECT_EQ(on_1040(e.line), e.text) << "line " << e.line;
    }
}

}  // namespace
