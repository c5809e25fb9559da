// Row blocks of Forms 2106 to 4952 that the print programs print as one print
// line keep their screen rows.
#include "forms/layout_fixture.h"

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
