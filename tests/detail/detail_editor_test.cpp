// The detail schedule grid driven through the whole program: opening, typing,
// moving, scrolling, erasing and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detail/detail_fixture.h"
#include "screen/keyboard_input.h"

namespace {

const BiosKey f6 = key_f(6);
const BiosKey up = key_scan(scan_up);
const BiosKey down = key_scan(scan_down);
const BiosKey left = key_scan(scan_left);
const BiosKey right = key_scan(scan_right);
const std::string vline = "\xB3";

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

using DetailGridTest = DetailProgram;

TEST_F(DetailGridTest, OpensWithTitleHeadingsRowNumbersAndFrame) {
    go_to(2, 7);
    press(f6);
    EXPECT_EQ(run_script(), 0);

    EXPECT_EQ(shell.in_detail_editor, 1);
    EXPECT_EQ(pos.cur_line, 100);
    EXPECT_EQ(pos.cur_subline, 1);
    std::string title = "Schedule A, Line 1(c) - Other medical expense";
    EXPECT_EQ(screen_text(0, 2, 80), blanks(3) + title + blanks(77 - static_cast<int>(title.size())));
    EXPECT_EQ(screen_text(3, 3, 56), "Description                                      Amount ");
    EXPECT_EQ(screen_attr(10, 2), colour(slot_detail_heading));
    EXPECT_EQ(screen_text(0, 4, 3), "1  ");
    EXPECT_EQ(screen_text(0, 23, 3), "20 ");
    EXPECT_EQ(screen_attr(0, 4), colour(slot_detail_numbers));
    EXPECT_EQ(screen_attr(3, 4), colour(slot_detail_hi)) << "the current cell";
    EXPECT_EQ(screen_attr(3, 5), colour(slot_detail));
    for (int r = 4; r <= 23; ++r) EXPECT_EQ(screen_text(58, r, 1), vline) << "row " << r;
    // Row 0 names the grid's key; row 1 its row number.
    EXPECT_EQ(screen_text(42, 0, 4), "100 ");
    EXPECT_EQ(screen_text(50, 0, 2), "1 ");
    EXPECT_EQ(screen_text(0, 1, 3), "1  ");
    EXPECT_EQ(screen_attr(0, 1), colour(slot_detail_heading));
    EXPECT_EQ(screen_text(0, 24, 8), " 1      ") << "the bottom bar stays";
}

TEST_F(DetailGridTest, ColumnsAreShownByTheirTypes) {
    put_cell(1, 1, 301, 1, "Acme Tools");
    put_cell(1, 1, 302, 1, "t");
    put_cell(1, 1, 303, 1, "25000");
    put_cell(1, 1, 304, 1, "3000");
    put_cell(1, 1, 305, 1, "-1838");
    put_cell(1, 1, 305, 2, "12");
    go_to(1, 86);
    press(f6);
    run_script();

    EXPECT_EQ(screen_text(3, 4, 41), "Acme Tools" + blanks(31));
    EXPECT_EQ(screen_text(44, 4, 1), "t");
    EXPECT_EQ(screen_text(46, 4, 9), "  25,000 ");
    EXPECT_EQ(screen_text(55, 4, 10), "    3,000 ");
    EXPECT_EQ(screen_text(65, 4, 9), "  <1,838>");
    EXPECT_EQ(screen_text(65, 5, 9), "      12 ");
    EXPECT_EQ(screen_text(74, 4, 1), vline);
    EXPECT_EQ(screen_text(3, 1, 10), "Acme Tools") << "the current cell on the entry row";
}

TEST_F(DetailGridTest, LongTitleIsCutAndCodesAndBoxesAreFormatted) {
    put_cell(6, 1, 303, 1, "123456789");
    put_cell(6, 1, 304, 1, "yes");
    go_to(6, 146);
    press(f6);
    run_script();

    std::string title =
        "a. Name                            |b. Code |c.pship|d. EID #    |e.Not at risk?";
    ASSERT_GT(title.size(), 77u);
    EXPECT_EQ(screen_text(3, 2, 77), title.substr(0, 77));
    EXPECT_EQ(screen_text(56, 4, 12), "12-3456789  ");
    EXPECT_EQ(screen_text(70, 4, 1), "X");
    EXPECT_EQ(screen_text(74, 4, 1), " ") << "an empty yes box";
    EXPECT_EQ(screen_text(75, 4, 1), vline);
}

TEST_F(DetailGridTest, TypedRowsAreStoredAndF9TotalsThemOntoTheForm) {
    go_to(1, 86);
    press(f6);
    type("Acme");
    press(right);
    type("t");
    press(right);
    type("25000");
    press(down);
    type("5000");
    press(key_enter);
    press(key_f(9));
    press(f6);
    run_script();

    EXPECT_EQ(shell.in_detail_editor, 0);
    EXPECT_EQ(text_at(1, 301, 1), "Acme");
    EXPECT_EQ(text_at(1, 302, 1), "t");
    EXPECT_EQ(text_at(1, 303, 1), "25000");
    EXPECT_EQ(text_at(1, 303, 2), "5000");
    EXPECT_EQ(text_at(1, 303, 100), "30000");
    EXPECT_EQ(text_at(1, 86, 1), "30000");
    // Back on the form at line 86 (form row 3, screen row 6) with the total shown.
    EXPECT_EQ(pos.cur_line, 86);
    EXPECT_EQ(pos.cur_subline, 1);
    EXPECT_EQ(screen_text(40, 6, 15), "        30,000 ");
    EXPECT_EQ(screen_text(0, 6, 13), "7  Wages (F6)");
    EXPECT_EQ(screen_text(0, 2, 10), blanks(10)) << "the title is gone";
}

// An expression typed in an amount column counts at its value, as on the form.
TEST_F(DetailGridTest, AnExpressionInAnAmountColumnIsKeptAsItsValue) {
    go_to(1, 86);
    press(f6);
    press(right, 2);
    type("2000*12+500");
    press(key_enter);
    press(key_f(9));
    press(f6);
    run_script();
    EXPECT_EQ(text_at(1, 303, 1), "24500");
    EXPECT_EQ(text_at(1, 86, 1), "24500");
}

TEST_F(DetailGridTest, AutomaticComputationAfterAnEntryRepaintsTheTotalRow) {
    settings.auto_compute = 1;
    go_to(1, 86);
    press(f6);
    press(right);
    press(right);
    type("1200");
    press(key_enter);
    press(key_scan(scan_ctrl_end));
    run_script();

    EXPECT_EQ(text_at(1, 303, 100), "1200");
    EXPECT_EQ(text_at(1, 86, 1), "1200");
    // Ctrl-End shows rows 81-100; the wages total is on the bottom row.
    EXPECT_EQ(screen_text(0, 23, 3), "100");
    EXPECT_EQ(screen_text(46, 23, 9), "   1,200 ");
}

TEST_F(DetailGridTest, EditDeleteAndEmptiedEntries) {
    put_cell(2, 1, 100, 1, "Doctor");
    put_cell(2, 1, 101, 1, "150");
    put_cell(2, 1, 100, 2, "Dentist");
    go_to(2, 7);
    press(f6);
    press(right);
    press(key_f(2));  // edit 150 with the cursor at its end
    press(key_backspace);
    type("5");
    press(key_enter);
    press(left);
    press(key_f(2));
    press(key_scan(scan_home));
    press(key_scan(scan_del));  // inside the editor Del deletes a character
    press(key_enter);
    press(key_scan(scan_del));  // on the grid it is not a key
    press(down);
    type("x");
    press(key_backspace);
    press(key_enter);  // an emptied new entry deletes the cell
    press(down);
    press(key_f(10));  // nothing to delete on row 3
    run_script();

    EXPECT_EQ(text_at(2, 101, 1), "155");
    EXPECT_EQ(text_at(2, 100, 1), "octor");
    EXPECT_EQ(cell_at(2, 1, 100, 2), nullptr);
    EXPECT_EQ(headless.beeps, 1) << "Del on the grid";
    EXPECT_EQ(grid_text(1, 0, 3, 6), "octor ");
    EXPECT_EQ(grid_text(1, 0, 44, 14), blanks(10) + "155 ");
    EXPECT_EQ(grid_text(2, 0, 3, 7), blanks(7));
}

TEST_F(DetailGridTest, F10DeletesTheCurrentCell) {
    put_cell(2, 1, 101, 1, "150");
    put_cell(2, 1, 101, 2, "75");
    go_to(2, 7);
    press(f6);
    press(right);
    press(key_f(10));
    run_script();

    EXPECT_EQ(cell_at(2, 1, 101, 1), nullptr);
    EXPECT_EQ(text_at(2, 101, 2), "75");
    EXPECT_EQ(grid_text(1, 0, 44, 14), blanks(14));
    EXPECT_EQ(screen_text(3, 1, 10), blanks(10));
}

TEST_F(DetailGridTest, EscAbandonsAnEntryAndOtherwiseOnlyBeeps) {
    put_cell(2, 1, 100, 1, "Doctor");
    go_to(2, 7);
    press(f6);
    type("Nurse");
    press(key_esc);  // abandons the entry: the old text stays
    press(key_esc);  // the grid has no Esc key
    press(key_tab);
    run_script();

    EXPECT_EQ(text_at(2, 100, 1), "Doctor");
    EXPECT_EQ(shell.in_detail_editor, 1);
    EXPECT_EQ(headless.beeps, 2);
    EXPECT_EQ(screen_text(3, 1, 7), "Doctor ");
}

TEST_F(DetailGridTest, F6ClosesBackToTheSameFormLine) {
    go_to(2, 7);
    int row = pos.cur_row, col = pos.value_col;
    press(f6);
    press(down);
    press(right);
    press(f6);
    run_script();

    EXPECT_EQ(shell.in_detail_editor, 0);
    EXPECT_EQ(pos.cur_form, 2);
    EXPECT_EQ(pos.cur_line, 7);
    EXPECT_EQ(pos.cur_subline, 1);
    EXPECT_EQ(pos.cur_row, row);
    EXPECT_EQ(pos.value_col, col);
    ASSERT_NE(layout.cur_layout, nullptr);
    EXPECT_EQ(layout.cur_layout->line, 7);
    EXPECT_EQ(screen_text(0, 10, 15), "     Items (F6)");
    EXPECT_EQ(screen_text(58, 10, 1), " ") << "the window is the form's again";
}

TEST_F(DetailGridTest, ScrollingDownAndUpPastTheWindow) {
    for (int r = 1; r <= 25; ++r) {
        std::string t = "item " + std::to_string(r);
        put_cell(2, 1, 100, r, t.c_str());
    }
    go_to(2, 7);
    press(f6);
    press(down, 20);
    press(up, 5);
    press(down, 6);
    run_script();

    EXPECT_EQ(pos.cur_subline, 22);
    EXPECT_EQ(detail.grid_top, 2);
    EXPECT_EQ(screen_text(0, 4, 10), "3  item 3 ");
    EXPECT_EQ(screen_text(0, 23, 10), "22 item 22");
    EXPECT_EQ(screen_text(0, 22, 10), "21 item 21");
    EXPECT_EQ(screen_text(3, 1, 8), "item 22 ");
    EXPECT_EQ(screen_text(58, 4, 1), vline) << "the scroll keeps the vertical line";
}

TEST_F(DetailGridTest, ScrollingUpPaintsTheNewTopRow) {
    for (int r = 1; r <= 30; ++r) {
        std::string t = "item " + std::to_string(r);
        put_cell(2, 1, 100, r, t.c_str());
    }
    go_to(2, 7);
    press(f6);
    press(key_scan(scan_pgdn));  // row 21, rows 21-40
    press(up, 3);                // row 18: three rows scroll in at the top
    run_script();

    EXPECT_EQ(pos.cur_subline, 18);
    EXPECT_EQ(detail.grid_top, 17);
    EXPECT_EQ(screen_text(0, 4, 10), "18 item 18");
    EXPECT_EQ(screen_text(0, 5, 10), "19 item 19");
    EXPECT_EQ(screen_text(0, 23, 11), "37         ");
    EXPECT_EQ(screen_text(3, 1, 8), "item 18 ");
}

TEST_F(DetailGridTest, PageDownFromRow95ShowsTheLastTwentyRows) {
    go_to(2, 7);
    press(f6);
    press(key_scan(scan_pgdn), 3);  // row 61, rows 61-80
    press(down, 34);                // row 95, rows 76-95
    press(key_scan(scan_pgdn));
    press(down);                    // row 100: beeps
    press(key_scan(scan_pgdn));     // beeps
    run_script();

    EXPECT_EQ(pos.cur_subline, 100);
    EXPECT_EQ(detail.grid_top, 80);
    EXPECT_EQ(screen_text(0, 4, 3), "81 ");
    EXPECT_EQ(screen_text(0, 23, 3), "100");
    EXPECT_EQ(headless.beeps, 2);
}

TEST_F(DetailGridTest, PageUpAndGridStartAndEnd) {
    struct Case {
        const char* name;
        std::vector<BiosKey> keys;
        int row;
        int line;
        int top;
        int beeps;
    };
    const BiosKey pgup = key_scan(scan_pgup), pgdn = key_scan(scan_pgdn);
    const BiosKey ctrl_end = key_scan(scan_ctrl_end), ctrl_home = key_scan(scan_ctrl_home);
    const BiosKey home = key_scan(scan_home);
    const std::vector<Case> cases = {
        {"Ctrl-End", {ctrl_end}, 100, 101, 80, 0},
        {"Ctrl-End twice", {ctrl_end, ctrl_end}, 100, 101, 80, 1},
        {"Ctrl-Home", {ctrl_end, ctrl_home}, 1, 100, 0, 0},
        {"PgUp at row 1", {pgup}, 1, 100, 0, 1},
        {"PgUp from row 30", {pgdn, down, down, down, down, down, down, down, down, down, pgup},
         10, 100, 0, 0},
        {"PgUp stops at row 1", {down, down, down, pgup}, 1, 100, 0, 0},
        {"Home", {pgdn, down, down, down, right, home}, 21, 100, 20, 0},
        {"Right at the last column", {right, right}, 1, 101, 0, 1},
        {"Left at the first column", {left}, 1, 100, 0, 1},
        {"Up at row 1", {up}, 1, 100, 0, 1},
        {"Ins does nothing", {key_scan(scan_ins)}, 1, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        go_to(2, 7);
        press(f6);
        for (BiosKey k : c.keys) press(k);
        run_script();
        EXPECT_EQ(pos.cur_subline, c.row);
        EXPECT_EQ(pos.cur_line, c.line);
        EXPECT_EQ(detail.grid_top, c.top);
        EXPECT_EQ(screen_text(0, 4, 3), (std::to_string(c.top + 1) + "  ").substr(0, 3));
        EXPECT_EQ(headless.beeps, c.beeps);
    }
}

TEST_F(DetailGridTest, EndModeJumpsToTheWindowEdges) {
    struct Case {
        const char* name;
        std::vector<BiosKey> keys;
        int row;
        int line;
        const char* marker;
    };
    const BiosKey end = key_scan(scan_end);
    const std::vector<Case> cases = {
        {"End shows the marker", {end}, 1, 301, "End"},
        {"End twice clears it", {end, end}, 1, 301, "   "},
        {"End Down: the window's bottom row", {end, down}, 20, 301, "   "},
        {"End Down Up: the window's top row", {end, down, end, up}, 1, 301, "   "},
        {"End Right: the last column", {end, right}, 1, 305, "   "},
        {"End Left: the first column", {right, right, end, left}, 1, 301, "   "},
        {"End mode ends after one jump", {end, down, up}, 19, 301, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        go_to(1, 86);
        press(f6);
        for (BiosKey k : c.keys) press(k);
        run_script();
        EXPECT_EQ(pos.cur_subline, c.row);
        EXPECT_EQ(pos.cur_line, c.line);
        EXPECT_EQ(detail.grid_top, 0);
        EXPECT_EQ(screen_text(58, 0, 3), c.marker);
    }
}

TEST_F(DetailGridTest, UpAndDownKeepTheStoreCursorOnTheColumn) {
    // Cells around an empty stretch, the last one at the end of the store.
    struct Case {
        const char* name;
        std::vector<BiosKey> keys;
        int row;
        const char* text;  // on the entry row
    };
    const std::vector<Case> cases = {
        {"back up to the last cell of the store", {right, down, down, down, down, down, down, up, up}, 5, "55"},
        {"down onto a cell", {right, down, down, down, down}, 5, "55"},
        {"up across another column's cells", {down, down, down, down, down, down, up, up, up, up, up}, 2, "two"},
        {"an empty row between cells", {down, down}, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        put_cell(2, 1, 100, 2, "two");
        put_cell(2, 1, 100, 5, "five");
        put_cell(2, 1, 101, 5, "55");
        go_to(2, 7);
        press(f6);
        for (BiosKey k : c.keys) press(k);
        run_script();
        EXPECT_EQ(pos.cur_subline, c.row);
        std::string t = c.text;
        EXPECT_EQ(screen_text(3, 1, 5), t + blanks(5 - static_cast<int>(t.size())));
        EXPECT_EQ(cell_at_current_key(store.cell_cursor), t.empty() ? 0 : 1);
    }
}

TEST_F(DetailGridTest, F9RepaintsTheGridWithTheTotals) {
    go_to(1, 86);
    press(f6);
    press(key_scan(scan_ctrl_end));  // row 100, the FICA column
    press(left, 2);
    press(up);
    type("700");
    press(key_enter);
    press(key_f(9));
    run_script();
    EXPECT_EQ(text_at(1, 303, 100), "700");
    EXPECT_EQ(screen_text(46, 23, 9), "     700 ");
    EXPECT_EQ(screen_text(46, 22, 9), "     700 ");
    EXPECT_EQ(shell.in_detail_editor, 1);
    EXPECT_EQ(pos.cur_line, 303);
    EXPECT_EQ(pos.cur_subline, 99);
}

TEST_F(DetailGridTest, ReopeningReturnsToWhereTheGridWasLeft) {
    go_to(2, 7);
    press(f6);
    press(down, 4);
    press(right);
    press(f6);
    press(f6);
    run_script();
    EXPECT_EQ(pos.cur_subline, 5);
    EXPECT_EQ(pos.cur_line, 101);
    EXPECT_EQ(detail.column, 1);
    EXPECT_EQ(detail.grid_col, 44);
    EXPECT_EQ(screen_text(0, 1, 3), "5  ");
}

TEST_F(DetailGridTest, ALineSharingTheScheduleOpensAtTheSamePlace) {
    go_to(2, 7);
    press(f6);
    press(key_scan(scan_pgdn));
    press(down, 4);
    press(right);
    press(f6);
    press(up);  // line 6 shares the medical schedule
    press(f6);
    run_script();
    EXPECT_EQ(pos.cur_subline, 25);
    EXPECT_EQ(pos.cur_line, 101);
    EXPECT_EQ(detail.grid_top, 20);
    EXPECT_EQ(screen_text(0, 4, 3), "21 ");
}

TEST_F(DetailGridTest, AnotherScheduleOpensAtItsFirstRow) {
    go_to(2, 7);
    press(f6);
    press(down, 4);
    press(right);
    press(f6);
    press(down, 9);  // line 16, the other-taxes schedule
    press(f6);
    run_script();
    EXPECT_EQ(pos.cur_subline, 1);
    EXPECT_EQ(pos.cur_line, 102);
    EXPECT_EQ(detail.grid_top, 0);
    EXPECT_EQ(screen_text(3, 2, 41), "Schedule A, Line 7 - Other taxes you paid");
}

// The generic schedule's text list starts on line 100 as the medical schedule of
// Schedule A does: it is another schedule all the same, with one column only.
TEST_F(DetailGridTest, AScheduleOfAnotherFormWithTheSameFirstLineOpensAtItsStart) {
    go_to(2, 7);
    press(f6);
    press(down, 4);
    press(right);
    press(f6);
    run_script();
    go_to(40, 11);
    press(f6);
    type("Note\r");
    run_script();
    EXPECT_EQ(pos.cur_line, 100);
    EXPECT_EQ(pos.cur_subline, 1);
    EXPECT_EQ(detail.column, 0);
    EXPECT_EQ(detail.grid_col, 3);
    EXPECT_EQ(text_at(40, 100, 1), "Note");
    EXPECT_EQ(cell_at(40, 1, 101, 5), nullptr) << "stored outside the schedule";
}

TEST_F(DetailGridTest, F6OnALineWithoutASchedule) {
    go_to(2, 5);  // a lower-case format letter
    std::string before = screen_text(0, 2, 80);
    press(f6);
    run_script();
    EXPECT_EQ(shell.in_detail_editor, 0);
    EXPECT_EQ(headless.beeps, 0);
    EXPECT_EQ(pos.cur_line, 5);
    EXPECT_EQ(screen_text(0, 2, 80), before);
    EXPECT_EQ(screen_text(0, 4, 10), "Schedule A") << "the form window stays";
}

TEST_F(DetailGridTest, F6OnAMarkedLineTheCatalogueDoesNotKnow) {
    go_to(2, 9);
    press(f6);
    run_script();  // ends waiting for the acknowledging key
    EXPECT_EQ(headless.beeps, 1);
    EXPECT_EQ(shell.in_detail_editor, 0);
    EXPECT_EQ(screen_text(0, 1, 40), "No detail schedule belongs to this item.");
    EXPECT_EQ(pos.cur_line, 9);
}

TEST_F(DetailGridTest, TravelClosesTheGridAndGoesToTheNextForm) {
    put_cell(6, 1, 146, 1, "5000");
    go_to(2, 7);
    press(f6);
    press(down, 2);
    press(key_f(8));
    run_script();
    EXPECT_EQ(shell.in_detail_editor, 0);
    EXPECT_EQ(pos.cur_form, 6);
    EXPECT_EQ(pos.cur_subline, 1);
    EXPECT_EQ(screen_text(13, 0, 10), "Schedule E");
    EXPECT_EQ(detail.saved_first_line, 100);
    EXPECT_EQ(detail.saved_row, 3);
}

// The wage rows are the last cells of the return: leaving for a form without cells
// leaves the anchor on one of them, and coming back must still find line 2's cell.
TEST_F(DetailGridTest, AfterDetailRowsTravelAwayAndBackShowsTheFormsCells) {
    put_cell(1, 1, 2, 1, "Jane Doe");
    settings.travel_mode = 1;
    go_to(1, 86);
    press(f6);
    type("Acme\r");
    press(f6);
    press(key_f(8));  // Schedule A, which has no cells
    press(key_f(7));
    run_script();
    ASSERT_EQ(pos.cur_form, 1);
    EXPECT_EQ(text_at(1, 301, 1), "Acme");
    EXPECT_EQ(store.form_anchor, cell_at(1, 1, 2, 1));
    EXPECT_EQ(screen_text(30, 5, 8), "Jane Doe");
}

TEST_F(DetailGridTest, EraseFromTheMenuInsideTheGrid) {
    put_cell(1, 1, 100, 1, "other form");
    put_cell(2, 1, 8, 1, "225");
    for (int r = 1; r <= 3; ++r) {
        put_cell(2, 1, 100, r, "item");
        put_cell(2, 1, 101, r, "75");
    }
    put_cell(2, 1, 101, 100, "225");
    put_cell(2, 1, 102, 1, "taxes");
    go_to(2, 7);
    press(f6);
    press(down, 2);
    press(right);
    type("/WESY");
    run_script();

    EXPECT_EQ(shell.in_detail_editor, 1);
    for (int r : {1, 2, 3, 100}) {
        EXPECT_EQ(cell_at(2, 1, 100, r), nullptr) << "row " << r;
        EXPECT_EQ(cell_at(2, 1, 101, r), nullptr) << "row " << r;
    }
    EXPECT_EQ(text_at(1, 100, 1), "other form");
    EXPECT_EQ(text_at(2, 8, 1), "225");
    EXPECT_EQ(text_at(2, 102, 1), "taxes");
    EXPECT_EQ(pos.cur_subline, 1);
    EXPECT_EQ(pos.cur_line, 100);
    EXPECT_EQ(screen_text(3, 4, 10), blanks(10));
    EXPECT_EQ(screen_text(3, 2, 11), "Schedule A,") << "the headings are back after the menu";
}

TEST_F(DetailGridTest, EraseOutsideTheGridIsRefused) {
    put_cell(2, 1, 100, 1, "item");
    go_to(2, 7);
    script_key(key_char(' '));  // acknowledges the message
    detail_erase();
    EXPECT_EQ(screen_text(0, 1, 63),
              "Can only erase current schedule within subitem screen  Current ");
    EXPECT_EQ(text_at(2, 100, 1), "item");
}

TEST_F(DetailGridTest, EraseDeletesExactlyTheScheduleColumns) {
    put_cell(2, 1, 99, 7, "below");
    put_cell(2, 1, 100, 1, "a");
    put_cell(2, 1, 100, 99, "b");
    put_cell(2, 1, 101, 50, "c");
    put_cell(2, 1, 101, 100, "d");
    put_cell(2, 1, 102, 1, "above");
    put_cell(2, 2, 100, 1, "other copy");
    put_cell(3, 1, 100, 1, "other form");
    go_to(2, 7);
    detail_lookup();
    shell.in_detail_editor = 1;
    Effect e = detail_erase();

    EXPECT_EQ(cell_count(), 4);
    EXPECT_EQ(text_at(2, 99, 7), "below");
    EXPECT_EQ(text_at(2, 102, 1), "above");
    EXPECT_NE(cell_at(2, 2, 100, 1), nullptr);
    EXPECT_NE(cell_at(3, 1, 100, 1), nullptr);
    EXPECT_TRUE(e.repaint);
    EXPECT_EQ(pos.cur_line, 100);
    EXPECT_EQ(pos.cur_subline, 1);
}

TEST_F(DetailGridTest, ErasingTheOnlyCellsEmptiesTheStore) {
    put_cell(2, 1, 100, 1, "a");
    put_cell(2, 1, 101, 1, "1");
    go_to(2, 7);
    detail_lookup();
    shell.in_detail_editor = 1;
    detail_erase();
    EXPECT_EQ(store.cell_head, nullptr);
    EXPECT_EQ(store.cell_tail, nullptr);
    EXPECT_EQ(store.form_anchor, nullptr);
    EXPECT_EQ(store.cell_cursor, nullptr);
}

TEST_F(DetailGridTest, RowOneHundredTakesEntries) {
    go_to(2, 7);
    press(f6);
    press(key_scan(scan_ctrl_end));
    type("99");
    press(key_enter);
    run_script();
    EXPECT_EQ(text_at(2, 101, 100), "99");
    EXPECT_EQ(screen_text(44, 23, 14), blanks(11) + "99 ");
}

TEST_F(DetailGridTest, MenuLeavingTheScheduleClosesTheGrid) {
    go_to(2, 7);
    press(f6);
    type("/WERY");  // erase the entire return: back to the first form
    run_script();
    EXPECT_EQ(shell.in_detail_editor, 0);
    EXPECT_EQ(pos.cur_form, 1);
}

}  // namespace
