// The driver against a recording computation table: every part of every form is
// replaced by a part that writes down which form, copy, part and pass it ran for.
#include <string>
#include <vector>

#include "compute/compute.h"
#include "compute/compute_fixture.h"
#include "compute/computations.h"
#include "compute/value_access.h"
#include "compute/vocabulary.h"
#include "platform/headless.h"

namespace {

std::vector<std::string> runs;      // "form/copy/part"
std::vector<int> passes;            // the pass of each run
std::vector<std::string> pass_shown;  // the status row's pass text at each run

void record() {
    runs.push_back(std::to_string(pos.cur_form) + "/" + std::to_string(pos.cur_multiple) + "/" +
                   std::to_string(calc.part));
    passes.push_back(calc.pass);
    pass_shown.push_back(screen_text(pass_column, 2, 6));
}

class ComputationTableTest : public ComputeTest {
protected:
    void SetUp() override {
        ComputeTest::SetUp();
        runs.clear();
        passes.clear();
        pass_shown.clear();
        for (Computation& c : computation_table.forms)
            for (int p = 0; p < c.part_count; ++p) c.parts[p].run = record;
    }
    void TearDown() override {
        reset_computation_table();
        ComputeTest::TearDown();
    }
    static void replace(Form form, int part, PartFunction run) {
        computation_table.forms[index_of(form)].parts[part].run = run;
    }
};

// The generic schedule (the first step) reads Form 2210 line 5; Form 2210 (the
// last step) writes it.
void generic_reads_2210() {
    record();
    int form = pos.cur_form;
    pos.cur_form = 13;
    read_line(2, 5);
    pos.cur_form = form;
}
void form_2210_writes_its_pass() {
    record();
    pos.cur_line = 5;
    store_value(2, calc.pass);
}
void form_2210_writes_seven() {
    record();
    pos.cur_line = 5;
    store_value(2, 7);
}
void form_2210_writes_line_6() {
    record();
    pos.cur_line = 6;
    store_value(2, 7);
}

int last_pass() { return passes.empty() ? 0 : passes.back(); }

TEST_F(ComputationTableTest, EntireReturnRepeatsUntilNoEarlierReadChanges) {
    put_cell(40, 1, 1, 1, "1");
    put_cell(13, 1, 1, 1, "1");
    replace(Form::generic_schedule, 0, generic_reads_2210);

    // A value fed back to an earlier step: the second pass sees it and changes
    // nothing more.
    replace(Form::form_2210, 0, form_2210_writes_seven);
    compute_command(1);
    EXPECT_EQ(last_pass(), 2);
    EXPECT_EQ(cell_text(13, 1, 5), "7");
    EXPECT_EQ(pass_shown.back(), "pass 2");

    // Already at the fixed point: one pass.
    passes.clear();
    compute_command(1);
    EXPECT_EQ(last_pass(), 1);

    // A line no earlier step read: one pass.
    passes.clear();
    replace(Form::form_2210, 0, form_2210_writes_line_6);
    compute_command(1);
    EXPECT_EQ(last_pass(), 1);
    EXPECT_EQ(cell_text(13, 1, 6), "7");

    // A value that never settles: five passes and no more.
    passes.clear();
    replace(Form::form_2210, 0, form_2210_writes_its_pass);
    compute_command(1);
    EXPECT_EQ(last_pass(), 5);
    EXPECT_EQ(cell_text(13, 1, 5), "5");
    int first_steps = 0;
    for (int p : passes) first_steps += p == 1 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(passes.size()), 5 * first_steps);
}

}  // namespace
