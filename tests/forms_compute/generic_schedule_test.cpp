// The generic schedule computed by itself ("Compute this form") posting a total
// into a schedule.
#include <gtest/gtest.h>

#include "compute/compute.h"
#include "compute/compute_fixture.h"

namespace {

using GenericSchedule = ComputeTest;

TEST_F(GenericSchedule, OneColumnTotalPostsToScheduleCAndEveryCopyIsComputed) {
    put_cell(40, 1, 111, 1, "100");
    put_cell(40, 1, 111, 2, "250");
    put_cell(40, 1, 111, 3, "-50");
    put_cell(40, 1, 35, 1, "4,1,58,1");
    put_cell(40, 2, 121, 1, "75");
    put_cell(40, 2, 36, 1, "4,2,58,1");
    // From copy 2 on the screen, copy 1 is computed too.
    pos.cur_form = 40;
    pos.cur_multiple = 2;
    compute_command(0);
    EXPECT_EQ(cell_text(40, 1, 21), "300");
    EXPECT_EQ(cell_text(40, 1, 111, 100), "300");
    EXPECT_EQ(cell_text(4, 1, 58), "300");
    EXPECT_EQ(cell_text(40, 2, 31), "75");
    EXPECT_EQ(cell_text(4, 2, 58), "75");
    EXPECT_EQ(pos.cur_multiple, 2);
}

}  // namespace
