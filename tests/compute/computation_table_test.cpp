// The driver against a recording computation table: every part of every form is
// replaced by a part that writes down which form, copy, part and pass it ran for,
// so that the entire-return order, the copy loop, "Compute this form" and the
// passes to a fixed point are pinned step by step.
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
    runs.push_back(std::to_string(calc.at.cur_form) + "/" + std::to_string(calc.at.cur_multiple) + "/" +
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

// Form 1040 step n: parts n.. (counted from 0 here, "page 1" being 0), then all
// five again.
std::vector<std::string> form_1040_step(int first) {
    std::vector<std::string> out;
    for (int p = first; p < 5; ++p) out.push_back("1/1/" + std::to_string(p));
    for (int p = 0; p < 5; ++p) out.push_back("1/1/" + std::to_string(p));
    return out;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every computed form has a cell on copy 1 (Form 4797 takes a copy from line 63 on).
const int computed_forms[] = {2,  3,  4,  5,  6,  7,  9,  11, 12, 13, 14, 16, 17, 19, 20,
                              21, 22, 23, 24, 28, 29, 30, 31, 35, 36, 37, 38, 40};

TEST_F(ComputationTableTest, EntireReturnRunsTheOrderStepByStep) {
    for (int form : computed_forms) put_cell(form, 1, form == 22 ? 63 : 1, 1, "1");
    compute_command(1);
    const std::vector<std::string> expected = joined({
        {"40/1/0", "20/1/0", "23/1/0", "37/1/0", "31/1/0", "28/1/0", "3/1/0",
         "4/1/0", "4/1/1",  // Schedule C: the copies, then the totals on copy 1
         "7/1/0", "35/1/0", "12/1/0", "30/1/0",
         "22/1/0", "22/1/1",  // Form 4797: the copies, then the summary on copy 1
         "5/1/0",  // Schedule D, first half
         "36/1/0", "6/1/0", "6/1/1", "24/1/0"},
        form_1040_step(0),  // page 1
        {"11/1/0", "11/1/1", "17/1/0"},
        form_1040_step(0),  // page 1 again: Forms 2106 and 3903 were computed
        {"21/1/0", "21/1/1", "2/1/0"},
        form_1040_step(1),  // taxable income
        {"5/1/1"},          // Schedule D, second half
        form_1040_step(2),  // tax
        {"38/1/0", "14/1/0", "29/1/0", "16/1/0"},
        form_1040_step(3),  // credits
        {"9/1/0", "9/1/1", "19/1/0", "19/1/1"},  // Form 4255: the copies, then the total on copy 1
        form_1040_step(4),  // other taxes
        {"13/1/0"},
    });
    EXPECT_EQ(runs, expected);
    // The recording parts change no cell: one pass, shown on the status row beside
    // every form but the two halves of Schedule D, which run without status text.
    for (size_t i = 0; i < passes.size(); ++i) {
        EXPECT_EQ(passes[i], 1) << runs[i];
        EXPECT_EQ(pass_shown[i], runs[i].rfind("5/", 0) == 0 ? "      " : "pass 1") << runs[i];
    }
    EXPECT_EQ(calc.pass, 0);
}

TEST_F(ComputationTableTest, PageOneRunsAgainOnlyAfterForm2106Or3903) {
    put_cell(2, 1, 1, 1, "1");
    compute_command(1);
    const std::vector<std::string> expected = joined({
        form_1040_step(0), {"2/1/0"}, form_1040_step(1), form_1040_step(2), form_1040_step(3),
        form_1040_step(4),
    });
    EXPECT_EQ(runs, expected);

    for (int form : {11, 17}) {
        SCOPED_TRACE(form);
        ASSERT_EQ(start_program(), 0);
        runs.clear();
        put_cell(form, 1, 1, 1, "1");
        compute_command(1);
        std::vector<std::string> own = {std::to_string(form) + "/1/0"};
        if (form == 11) own.push_back("11/1/1");  // Form 2106's totals of all copies
        EXPECT_EQ(runs, joined({form_1040_step(0), own, form_1040_step(0),
                                form_1040_step(1), form_1040_step(2), form_1040_step(3),
                                form_1040_step(4)}));
    }
}

// Schedule C copies 1, 3 and 5 (and 25, past its limit of 20): each copy writes
// into Form 1040, an earlier form, and carries into Schedule SE, a later one; the
// loop still reaches every copy.
void copy_writes_elsewhere() {
    record();
    const Line c_line_7{Form::schedule_c, 7, "7", line_roles::typed()};
    const Line f1040_line_11{Form::form_1040, 90, "11", line_roles::typed()};
    const Line se_line_13{Form::schedule_se, 13, "13", line_roles::typed()};
    f1040_line_11 = Amount(calc.at.cur_multiple);
    carry(c_line_7, se_line_13);
}

TEST_F(ComputationTableTest, CopyLoopAndComputeThisForm) {
    for (int m : {1, 3, 5, 25}) put_cell(4, m, 7, 1, std::to_string(100 * m).c_str());
    put_cell(6, 1, 1, 1, "1");
    replace(Form::schedule_c, 0, copy_writes_elsewhere);

    // "Compute this form" on copy 3 of Schedule C computes every copy from copy 1.
    pos.cur_form = 4;
    pos.cur_multiple = 3;
    compute_command(0);
    EXPECT_EQ(runs, (std::vector<std::string>{"4/1/0", "4/3/0", "4/5/0", "4/1/1"}));
    EXPECT_EQ(on_1040(90), "5");
    EXPECT_EQ(cell_text(9, 1, 13), "100");
    EXPECT_EQ(cell_text(9, 3, 13), "300");
    EXPECT_EQ(cell_text(9, 5, 13), "500");
    EXPECT_EQ(pos.cur_multiple, 3);

    // Form 8582 runs over its copies from the copy on the screen.
    runs.clear();
    for (int m : {1, 2, 4}) put_cell(35, m, 5, 1, "1");
    pos.cur_form = 35;
    pos.cur_multiple = 2;
    compute_command(0);
    EXPECT_EQ(runs, (std::vector<std::string>{"35/2/0", "35/4/0"}));

    // Form 1040: its five parts once, in order; Schedule D: both halves.
    runs.clear();
    put_1040(18, "X");
    pos.cur_form = 1;
    pos.cur_multiple = 1;
    compute_command(0);
    put_cell(5, 1, 1, 1, "1");
    pos.cur_form = 5;
    compute_command(0);
    EXPECT_EQ(runs, (std::vector<std::string>{"1/1/0", "1/1/1", "1/1/2", "1/1/3", "1/1/4", "5/1/0", "5/1/1"}));

    // Schedule R holds only typed values: nothing runs, the status was shown.
    runs.clear();
    put_cell(8, 1, 5, 1, "1");
    pos.cur_form = 8;
    compute_command(0);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(screen_text(0, 1, 17), "Compute this form");
    // Outside the entire return there are no passes.
    for (size_t i = 0; i < passes.size(); ++i) {
        EXPECT_EQ(passes[i], 0);
        EXPECT_EQ(pass_shown[i], "      ");
    }
}

std::vector<std::string> changed_lines(const ComputeOutcome& o) {
    std::vector<std::string> out;
    for (const ChangedLine& c : o.changed)
        out.push_back(std::to_string(c.form) + "/" + std::to_string(c.multiple) + "/" + std::to_string(c.line));
    return out;
}

std::vector<std::string> screen_rows() {
    std::vector<std::string> rows;
    for (int r = 0; r < 25; ++r) rows.push_back(screen_text(0, r, 80));
    return rows;
}

// The entry point computes a copy, a form or the entire return with its own
// position: the worksheet's position, cursor and anchor and the screen are left
// alone, and it tells which lines changed (a second run of the same changes none).
TEST_F(ComputationTableTest, EntryPointComputesACopyAFormOrTheReturnWithoutTheScreen) {
    for (int m : {1, 3, 5}) put_cell(4, m, 7, 1, std::to_string(100 * m).c_str());
    replace(Form::schedule_c, 0, copy_writes_elsewhere);
    pos.cur_form = 2;
    pos.cur_multiple = 1;
    pos.cur_line = 7;
    pos.cur_subline = 1;
    store.cell_cursor = store.form_anchor = store.cell_head;
    Position before = pos;
    std::vector<std::string> screen = screen_rows();

    ComputeOutcome o = compute_return({ComputeScope::copy, 4, 3});
    EXPECT_EQ(runs, (std::vector<std::string>{"4/3/0", "4/1/1"}));
    EXPECT_EQ(changed_lines(o), (std::vector<std::string>{"1/1/90", "9/3/13"}));
    EXPECT_EQ(cell_text(9, 1, 13), "<none>");
    EXPECT_EQ(cell_text(9, 3, 13), "300");

    runs.clear();
    o = compute_return({ComputeScope::form, 4, 1});
    EXPECT_EQ(runs, (std::vector<std::string>{"4/1/0", "4/3/0", "4/5/0", "4/1/1"}));
    EXPECT_EQ(changed_lines(o), (std::vector<std::string>{"1/1/90", "9/1/13", "9/5/13"}));
    EXPECT_TRUE(compute_return({ComputeScope::form, 4, 1}).changed.empty());
    runs.clear();
    compute_return({});
    EXPECT_EQ(runs.front(), "4/1/0");

    EXPECT_EQ(pos.cur_form, before.cur_form);
    EXPECT_EQ(pos.cur_multiple, before.cur_multiple);
    EXPECT_EQ(pos.cur_line, before.cur_line);
    EXPECT_EQ(pos.cur_subline, before.cur_subline);
    EXPECT_EQ(screen_rows(), screen);
    for (const std::string& shown : pass_shown) EXPECT_EQ(shown, "      ");
}

// The generic schedule (the first step) reads Form 2210 line 5; Form 2210 (the
// last step) writes it.
void generic_reads_2210() {
    record();
    int form = calc.at.cur_form;
    calc.at.cur_form = 13;
    read_line(2, 5);
    calc.at.cur_form = form;
}
void form_2210_writes_its_pass() {
    record();
    calc.at.cur_line = 5;
    store_value(2, calc.pass);
}
void form_2210_writes_seven() {
    record();
    calc.at.cur_line = 5;
    store_value(2, 7);
}
void form_2210_writes_line_6() {
    record();
    calc.at.cur_line = 6;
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

// Form 2210 line 5 written back as read: a typed fraction is cut as it is
// stored ("0.6" becomes "0", a cell that the next reading takes for 0).
void form_2210_rewrites_line_5() {
    record();
    read_line(2, 5);
    calc.at.cur_line = 5;
    store_value(2, calc.accumulator);
}
// Line 5 cleared, then read and written with 7: the step reads only its own
// figure.
void form_2210_clears_then_adds_to_line_5() {
    record();
    calc.at.cur_line = 5;
    store_value(2, 0);
    read_line(2, 5);
    calc.at.cur_line = 5;
    store_value(2, calc.accumulator + 7);
}

TEST_F(ComputationTableTest, AStepThatRewritesALineItReadAsFoundRunsAgain) {
    put_cell(40, 1, 1, 1, "1");
    put_cell(13, 1, 1, 1, "1");
    struct Case {
        const char* typed;
        int passes;
        const char* settled;
    } cases[] = {
        {"0.6", 2, "<none>"},   // "0" in the first pass, removed in the second
        {"-0.4", 2, "<none>"},  // "0" as well
        {"1234.75", 2, "1234"}, // cut, and the cut amount read again
        {"1234", 1, "1234"},    // nothing to cut: the same text, no change
    };
    replace(Form::form_2210, 0, form_2210_rewrites_line_5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        put_cell(13, 1, 5, 1, c.typed);
        passes.clear();
        compute_command(1);
        EXPECT_EQ(last_pass(), c.passes);
        EXPECT_EQ(cell_text(13, 1, 5), c.settled);
        // Settled: computing again changes nothing.
        passes.clear();
        compute_command(1);
        EXPECT_EQ(last_pass(), 1);
        EXPECT_EQ(cell_text(13, 1, 5), c.settled);
    }

    // A line the step changed before it read it was not read as found.
    replace(Form::form_2210, 0, form_2210_clears_then_adds_to_line_5);
    put_cell(13, 1, 5, 1, "3");
    passes.clear();
    compute_command(1);
    EXPECT_EQ(cell_text(13, 1, 5), "7");
    passes.clear();
    compute_command(1);
    EXPECT_EQ(last_pass(), 1);
    EXPECT_EQ(cell_text(13, 1, 5), "7");
}

// Form 1040's taxable-income part reads line 129 (33a), Schedule A writes it: the
// Form 1040 steps after Schedule A run that part again, so one pass is enough;
// Form 4684, which does not run again, reading it as well asks for a second.
void read_1040_line_129() {
    record();
    int form = calc.at.cur_form;
    calc.at.cur_form = 1;
    read_line(2, 129);
    calc.at.cur_form = form;
}
void schedule_a_writes_129() {
    record();
    int form = calc.at.cur_form;
    calc.at.cur_form = 1;
    calc.at.cur_line = 129;
    store_value(2, 7);
    calc.at.cur_form = form;
}

TEST_F(ComputationTableTest, AStepThatRunsAgainAfterAChangeHasSeenIt) {
    put_cell(2, 1, 1, 1, "1");
    put_cell(21, 1, 1, 1, "1");
    replace(Form::form_1040, 1, read_1040_line_129);
    replace(Form::schedule_a, 0, schedule_a_writes_129);
    compute_command(1);
    EXPECT_EQ(on_1040(129), "7");
    EXPECT_EQ(last_pass(), 1);

    ASSERT_EQ(start_program(), 0);
    passes.clear();
    put_cell(2, 1, 1, 1, "1");
    put_cell(21, 1, 1, 1, "1");
    replace(Form::form_4684, 0, read_1040_line_129);
    compute_command(1);
    EXPECT_EQ(last_pass(), 2);
}

// Form 4684's summary gives another form a cell (form, copy, line 63).
int made_form = 0, made_copy = 0;
void form_4684_gives_a_cell() {
    record();
    int form = calc.at.cur_form, copy = calc.at.cur_multiple;
    calc.at.cur_form = made_form;
    calc.at.cur_multiple = made_copy;
    calc.at.cur_line = 63;
    store_value(2, 1);
    calc.at.cur_form = form;
    calc.at.cur_multiple = copy;
}

bool ran_in_pass(const std::string& run, int pass) {
    for (size_t i = 0; i < runs.size(); ++i)
        if (runs[i] == run && passes[i] == pass) return true;
    return false;
}

// A form, or a copy, that had no cell when its turn came and gains one later in
// the pass is computed in the next pass; a copy beyond the form's limit, or a
// form whose turn is still to come, asks for none.
TEST_F(ComputationTableTest, AFormThatGainsItsFirstCellLaterIsComputedInTheSameCommand) {
    struct Case {
        int form, copy;
        const char* computed;  // the run that computes what was made
        int passes;
    };
    const Case cases[] = {
        {22, 1, "22/1/0", 2},  // Form 4797, before Form 4684 in the order
        {4, 3, "4/3/0", 2},    // Schedule C copy 3: the copy loop stopped at copy 2
        {9, 3, nullptr, 1},    // Schedule SE copy 3: beyond its 2 copies
        {13, 1, "13/1/0", 1},  // Form 2210, computed after Form 4684 anyway
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.form) + "/" + std::to_string(c.copy));
        ASSERT_EQ(start_program(), 0);
        runs.clear();
        passes.clear();
        put_cell(21, 1, 1, 1, "1");
        put_cell(4, 1, 1, 1, "1");
        put_cell(9, 1, 1, 1, "1");
        made_form = c.form;
        made_copy = c.copy;
        replace(Form::form_4684, 1, form_4684_gives_a_cell);
        compute_command(1);
        EXPECT_EQ(last_pass(), c.passes);
        if (c.computed) {
            EXPECT_TRUE(ran_in_pass(c.computed, c.passes));
        }
    }
}

}  // namespace
