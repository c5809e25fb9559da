// Lines of Forms 2106 to 4952 that the form computations, the print programs
// and the detail schedule catalogue address by number: each must be a value
// field with a format letter fit for its role, and only the catalogued detail
// lines may carry an upper-case letter.
#include "forms/layout_fixture.h"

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
