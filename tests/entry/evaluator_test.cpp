#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "entry/evaluator.h"

namespace {

struct Case {
    const char* text;
    double value;  // when error is 0
    int error;     // first error position, 0 for success
};

// Every row is either a value or the position of the first error.
const Case cases[] = {
    {"1200*12", 14400, 0},
    {"2+3*4", 14, 0},
    {"(2+3)*4", 20, 0},
    {"10-4-3", 3, 0},
    {"100/4/5", 5, 0},
    {"2^3^2", 512, 0},
    {"-3^2", 9, 0},
    {"+5", 5, 0},
    {"2*-3", -6, 0},
    {" 7 ", 7, 0},
    {"200*15%", 30, 0},
    {"10+50%", 10.5, 0},
    {"50%*2", 1, 0},
    {"0%", 0, 0},
    {"45000*7.5%", 3375, 0},
    // A sign after a percent sign is an ordinary operator.
    {"50%+10", 10.5, 0},
    {"50%-10", -9.5, 0},
    // Any other operand after a percent sign is skipped unread.
    {"50%3", 0.5, 0},
    {"50%^2", 0.5, 0},
    // Powers multiply whole times: up to the next integer, at least once.
    {"2^0.5", 2, 0},
    {"2^2.5", 8, 0},
    {"2^-1", 2, 0},
    {"2^0", 1, 0},
    {"0^0", 1, 0},
    {"-2^3", -8, 0},
    {"1.0001^20000", 7.3883173, 0},
    // Text after a complete expression is not looked at.
    {"12)5", 12, 0},
    {"12 34", 12, 0},
    // A number's value stops at its second point.
    {"1.2.3", 1.2, 0},
    {".5", 0.5, 0},
    {"5.", 5, 0},
    {".", 0, 0},
    // Errors.
    {"", 0, 1},
    {"   ", 0, 1},
    {"abc", 0, 1},
    {"12a", 0, 3},
    {"1.5e3", 0, 4},
    {"5+a", 0, 2},
    {"5=3", 0, 1},
    {"5/0", 0, 3},
    {"5/(2-2)", 0, 7},
    {"5+", 0, 2},
    {"2^", 0, 2},
    {"(5", 0, 2},
    {"5+)", 0, 3},
    {"5% %", 0, 4},
    {"--5", 0, 2},
    {"(50%)", 0, 5},
    {"1+2a*3/0", 0, 4},
    // An amount keeps 15 digits: a value that is not finite or whose whole part
    // needs more is refused as a whole.
    {"999999999999999", 999999999999999, 0},
    {"-999999999999999.5", -999999999999999.5, 0},
    {"1000000000000000", 0, 1},
    {"99999999999999999999", 0, 1},
    {"10^80", 0, 1},
    {"9^999", 0, 1},
    {"9^999-9^999", 0, 1},
    {"-10^15", 0, 1},
};

TEST(Evaluator, ValuesAndErrorPositions) {
    for (const Case& c : cases) {
        double v = -12345;
        int err = evaluate(c.text, v);
        EXPECT_EQ(err, c.error) << '"' << c.text << '"';
        if (c.error == 0 && err == 0) {
            EXPECT_NEAR(v, c.value, 1e-5 * (1 + std::abs(c.value))) << '"' << c.text << '"';
        }
    }
}

TEST(Evaluator, HugeExponentEnds) {
    double v = 0;
    EXPECT_EQ(evaluate("2^99999999999999", v), 1);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(evaluate("-1^99999999999999", v), 0);
    EXPECT_EQ(v, -1);
}

}  // namespace
