// Lines of Forms 2106 to 4952 that the form computations, the print programs
// and the detail schedule catalogue address by number: each must be a value
// field with a format letter fit for its role, and only the catalogued detail
// lines may carry an upper-case letter.
#include "forms/layout_fixture.h"

TEST(LayoutForms2106To4952, Form2106EmployeeBusinessExpenses) {
    std::vector<NamedLine> named;
    for (int typed : {12, 14, 16, 17, 23, 24, 36, 37, 56, 57, 59, 60, 69, 70, 98, 99, 100,
                      101, 103, 104, 124, 125, 131, 132, 135, 136})
        named.push_back({11, typed, "n"});
    for (int computed : {10, 18, 19, 26, 27, 29, 32, 33, 38, 39, 41, 43, 44, 45, 46, 47, 49,
                         62, 63, 72, 73, 74, 75, 90, 92, 94, 95, 96, 105, 106, 108, 109, 111,
                         112, 114, 115, 126, 133})
        named.push_back({11, computed, "p"});
    named.push_back({11, 137, "t"});  // where line 29 is posted
    expect_named_lines(named);
    expect_detail_lines_exactly(11, {});
}

TEST(LayoutForms2106To4952, Form2119SaleOfResidence) {
    expect_named_lines({{12, 19, "by"}, {12, 29, "n"},  {12, 30, "n"},  {12, 31, "p"},
                        {12, 32, "n"},  {12, 35, "p"},  {12, 36, "by"}, {12, 44, "p"},
                        {12, 46, "p"},  {12, 49, "n"},  {12, 50, "p"},  {12, 51, "n"},
                        {12, 54, "p"},  {12, 56, "p"},  {12, 58, "p"},  {12, 60, "t"}});
    expect_detail_lines_exactly(12, {});
}

TEST(LayoutForms2106To4952, Form2210UnderpaymentOfEstimatedTax) {
    // Lines 6 and 7 are copied from Form 1040 only when it has them.
    std::vector<NamedLine> named{{13, 6, "t"}, {13, 7, "s"}};
    for (int typed : {18, 22, 30, 43, 44, 45, 46, 95, 96, 97, 111, 112, 113, 127, 128, 129, 130})
        named.push_back({13, typed, "n"});
    for (int computed : {17,  19,  20,  21,  23,  24,  25,  27,  29,  31,  36,  37,  38,  39,
                         48,  49,  50,  51,  52,  53,  55,  56,  57,  59,  60,  61,  62,  64,
                         65,  66,  69,  70,  71,  72,  74,  75,  76,  77,  84,  85,  86,  87,
                         101, 102, 103, 117, 118, 119, 133, 134, 135, 136, 141, 142, 144, 146,
                         148, 151})
        named.push_back({13, computed, "p"});
    expect_named_lines(named);
    expect_detail_lines_exactly(13, {});
}

TEST(LayoutForms2106To4952, Form2441CreditForChildCare) {
    expect_named_lines({{14, 3, "n"},  {14, 6, "n"},  {14, 7, "n"},  {14, 9, "n"},
                        {14, 11, "n"}, {14, 13, "p"}, {14, 16, "p"}, {14, 17, "p"},
                        {14, 20, "n"}, {14, 22, "p"}, {14, 23, "n"}, {14, 24, "n"},
                        {14, 25, "by"}});
    expect_detail_lines_exactly(14, {});
}

TEST(LayoutForms2106To4952, Form3800GeneralBusinessCredit) {
    expect_named_lines({{16, 2, "n"},  {16, 3, "n"},  {16, 4, "n"},  {16, 5, "n"},
                        {16, 6, "n"},  {16, 7, "p"},  {16, 9, "n"},  {16, 10, "n"},
                        {16, 11, "p"}, {16, 16, "p"}, {16, 21, "p"}, {16, 22, "p"},
                        {16, 26, "p"}, {16, 27, "p"}, {16, 28, "p"}, {16, 29, "p"},
                        {16, 30, "p"}, {16, 33, "p"}});
    expect_detail_lines_exactly(16, {});
}

TEST(LayoutForms2106To4952, Form3903MovingExpenses) {
    expect_named_lines({{17, 1, "n"},  {17, 2, "n"},  {17, 3, "p"},  {17, 6, "n"},
                        {17, 8, "n"},  {17, 9, "n"},  {17, 11, "n"}, {17, 12, "p"},
                        {17, 13, "p"}, {17, 14, "p"}, {17, 16, "n"}, {17, 17, "n"},
                        {17, 19, "n"}, {17, 20, "p"}, {17, 21, "p"}, {17, 22, "p"},
                        {17, 24, "n"}, {17, 25, "n"}, {17, 27, "n"}, {17, 28, "p"},
                        {17, 29, "p"}, {17, 30, "p"}, {17, 35, "n"}, {17, 39, "n"},
                        {17, 41, "p"}, {17, 44, "p"}, {17, 46, "p"}, {17, 49, "p"},
                        {17, 53, "p"}});
    expect_detail_lines_exactly(17, {});
}

TEST(LayoutForms2106To4952, Form4255RecaptureOfInvestmentCredit) {
    // Five property columns a to e per row of the form.
    std::vector<NamedLine> named;
    for (int k = 0; k < 5; ++k) {
        for (int typed : {16, 28, 40, 69}) named.push_back({19, typed + k, "n"});
        for (int computed : {46, 52, 75}) named.push_back({19, computed + k, "p"});
    }
    for (NamedLine n : std::vector<NamedLine>{
             {19, 80, "p"}, {19, 82, "n"}, {19, 83, "p"}, {19, 86, "n"}, {19, 88, "p"}})
        named.push_back(n);
    expect_named_lines(named);
    expect_detail_lines_exactly(19, {});
}

TEST(LayoutForms2106To4952, Form4562DepreciationAndAmortization) {
    std::vector<NamedLine> named;
    for (int total : {9, 10, 88, 91, 114, 115, 117, 118}) named.push_back({20, total, "N"});
    for (int computed : {11, 12, 15, 72, 79, 94, 120, 122, 151, 152, 153, 154, 155, 156})
        named.push_back({20, computed, "p"});
    for (int typed : {14, 73, 74, 75, 76, 92}) named.push_back({20, typed, "n"});
    for (int row = 0; row < 10; ++row) named.push_back({20, 26 + 5 * row, "n"});
    for (int vehicle = 0; vehicle < 6; ++vehicle)
        for (int first : {130, 137, 144}) named.push_back({20, first + vehicle, "n"});
    named.push_back({20, 218, "t"});  // where line 79 is posted
    named.push_back({20, 219, "t"});  // where line 94 is posted
    expect_named_lines(named);
    expect_detail_lines_exactly(20, {7, 8, 9, 10, 86, 87, 88, 89, 90, 91, 111, 112, 113, 114, 115,
                                     116, 117, 118});
}

TEST(LayoutForms2106To4952, Form4684CasualtiesAndThefts) {
    // Four property columns a to d in sections A and B, then the summaries.
    std::vector<NamedLine> named;
    for (int k = 0; k < 4; ++k) {
        for (int typed : {11, 15, 27, 32, 79, 83, 95, 99}) named.push_back({21, typed + k, "n"});
        for (int computed : {22, 37, 42, 47, 91, 103, 107, 111})
            named.push_back({21, computed + k, "p"});
    }
    for (int typed : {122, 123, 124, 126, 127, 128, 137, 139, 140, 141, 143, 144, 145})
        named.push_back({21, typed, "n"});
    for (int computed : {52, 54, 56, 57, 58, 61, 62, 63, 66, 115, 129, 130, 131, 133, 135, 146,
                         147, 148, 149, 152, 153, 155})
        named.push_back({21, computed, "p"});
    expect_named_lines(named);
    expect_detail_lines_exactly(21, {});
}

TEST(LayoutForms2106To4952, Form4797SalesOfBusinessProperty) {
    std::vector<NamedLine> named;
    for (int total : {12, 13, 14, 15, 16, 38, 39, 40, 41, 42}) named.push_back({22, total, "N"});
    for (int typed : {17, 18, 27, 46, 47, 48, 50, 56, 187, 188, 189, 190})
        named.push_back({22, typed, "n"});
    for (int computed : {19, 20, 21, 23, 28, 43, 44, 45, 51, 52, 53, 57, 173, 175, 177, 191, 192})
        named.push_back({22, computed, "p"});
    // The recapture part, four property columns a to d; line 118 is computed
    // only when its class applies and otherwise keeps what was typed.
    for (int k = 0; k < 4; ++k) {
        for (int typed : {77, 81, 85, 98, 108, 113, 118, 122, 127, 131, 140, 144, 154, 164})
            named.push_back({22, typed + k, "n"});
        for (int computed : {89, 93, 102, 135, 148, 158, 168})
            named.push_back({22, computed + k, "p"});
    }
    expect_named_lines(named);
    expect_detail_lines_exactly(22, {9, 10, 11, 12, 13, 14, 15, 16, 35, 36, 37, 38, 39, 40, 41, 42});
}

TEST(LayoutForms2106To4952, Form4868Extension) {
    // Lines 2, 3, 5, 6 and 8 are copied from Form 1040 only when it has them,
    // so they stay typeable.
    expect_named_lines({{23, 2, "t"},  {23, 3, "s"},  {23, 5, "t"},  {23, 6, "t"},
                        {23, 8, "ts"}, {23, 16, "p"}, {23, 17, "p"}, {23, 18, "n"},
                        {23, 19, "n"}, {23, 20, "p"}, {23, 21, "p"}});
    expect_detail_lines_exactly(23, {});
}

TEST(LayoutForms2106To4952, Form4952InvestmentInterest) {
    expect_named_lines({{24, 1, "by"},  {24, 5, "n"},  {24, 8, "n"},  {24, 9, "p"},
                        {24, 10, "n"},  {24, 12, "p"}, {24, 13, "p"}, {24, 14, "p"},
                        {24, 16, "p"},  {24, 17, "p"}, {24, 18, "p"}, {24, 19, "p"},
                        {24, 20, "p"},  {24, 21, "p"}, {24, 22, "p"}});
    expect_detail_lines_exactly(24, {});
}

// The print programs print a row block (a detail schedule's columns) as one
// print line and start each page's run of lines on a new print line, so those
// lines must share, or end, a screen row exactly as listed here.
TEST(LayoutForms2106To4952, PrintedRunsMatchTheScreenRows) {
    const LayoutIndex& ix = LayoutIndex::get();
    auto ends_row = [&](int form, int line) {
        const LayoutLine* l = ix.find(form, line);
        return l != nullptr && l->row_end != 0;
    };
    struct Block {
        int form, first, last;
    };
    for (Block b : std::vector<Block>{
             {20, 7, 10}, {20, 86, 91}, {20, 111, 118}, {22, 9, 16}, {22, 35, 42}}) {
        SCOPED_TRACE("form " + std::to_string(b.form) + " block " + std::to_string(b.first));
        EXPECT_TRUE(ends_row(b.form, b.first - 1));
        for (int line = b.first; line < b.last; ++line) EXPECT_FALSE(ends_row(b.form, line)) << line;
        EXPECT_TRUE(ends_row(b.form, b.last));
    }
    struct RunEnd {
        int form, line;
    };
    for (RunEnd r : std::vector<RunEnd>{{11, 49},
                                        {13, 78},
                                        {20, 6},
                                        {20, 85},
                                        {20, 94},
                                        {20, 110},
                                        {20, 215},
                                        {21, 66},
                                        {22, 8},
                                        {22, 34},
                                        {22, 58}})
        EXPECT_TRUE(ends_row(r.form, r.line)) << "form " << r.form << " line " << r.line;
}
