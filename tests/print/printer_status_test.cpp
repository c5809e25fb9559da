#include <string>
#include <vector>

#include "print_fixture.h"
#include "screen/fields.h"

namespace {

using PrinterStatusMessages = PrintTest;

// Each failure shows its message over the menu; after the key the menu is back
// on the same item over the same worksheet, with the return untouched.
TEST_F(PrinterStatusMessages, EachFailureIsShownAndTheWorksheetStays) {
    struct Case {
        std::string destination;
        std::vector<Step> keys_for_messages;
        std::string message;
        int beeps;
    };
    const std::vector<Case> cases = {
        // A path that cannot be opened.
        {test_dir() + "/no-such-dir/out.prn", {" "}, "Printer output error - please check printer  ", 1},
        // A command that fails: reported once, when the job ends.
        {"|false", {typed_later, " "}, "Printer output error - please check printer  ", 1},
        // A command that never ends: stopped after the time-out.
        {"|sleep 30", {typed_later, " "}, "Printer time out error - please check printer  ", 1},
        // A device without paper: a key tries again, Esc gives up.
        {"/dev/full", {" ", " ", key_esc}, "Printer paper out - please replenish before continuing  ", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        auto start = [&] {
            ASSERT_EQ(start_program(), 0);
            setenv("LEDGRA_PRINTER", c.destination.c_str(), 1);
            printer_settings.timeout_ms = 100;
            put_cell(1, 1, 5, "Smith");
        };
        start();
        EXPECT_EQ(run_keys({"/", "P", k_right}), 0);
        std::vector<std::string> before = screen();
        // Print, Test: the message waits for its key.
        start();
        EXPECT_EQ(run_keys({"/", "P", "T"}), 0);
        EXPECT_EQ(screen_row(1).substr(0, c.message.size()), c.message);
        start();
        int beeps = headless.beeps;
        script({"/", "P", "T"});
        for (const Step& s : c.keys_for_messages) script({s});
        EXPECT_EQ(run_script(), 0);
        EXPECT_EQ(headless.beeps - beeps, c.beeps);
        EXPECT_EQ(menu_state.on_show, 1);
        EXPECT_EQ(menu_state.current_item, 50);
        EXPECT_EQ(cell_count(), 1);
        std::vector<std::string> after = screen();
        for (int r = 3; r < 25; ++r) EXPECT_EQ(after[r], before[r]) << r;
    }
}

// After an abandoned page the printer controls send nothing until the next
// print command (here they would fail again with a message); Page still counts
// the paper as at the top.
TEST_F(PrinterStatusMessages, AnAbandonedPrintSilencesTheControls) {
    setenv("LEDGRA_PRINTER", (test_dir() + "/no-such-dir/out.prn").c_str(), 1);
    int beeps = headless.beeps;
    EXPECT_EQ(run_keys({"/", "P", "L", " ", "T", "L"}), 0);
    EXPECT_EQ(print_state.print_abort, 1);
    print_state.top_of_page_count = 5;
    menu_state.current_item = 52;
    choose_item();
    EXPECT_EQ(headless.beeps - beeps, 1);
    EXPECT_EQ(print_state.top_of_page_count, 0);
}

}  // namespace

namespace {

using StatusScreen = PrintTest;

TEST_F(StatusScreen, ShowsThePrinterDestination) {
    EXPECT_EQ(run_keys({"/", "W", "S"}), 0);
    std::string expected = "Printer destination :         file " + out;
    EXPECT_EQ(screen_row(17).substr(0, expected.size()), expected);
    setenv("LEDGRA_PRINTER", "|lp -d office", 1);
    ASSERT_EQ(start_program(), 0);
    EXPECT_EQ(run_keys({"/", "W", "S"}), 0);
    EXPECT_EQ(screen_row(17), field_left("Printer destination :         command lp -d office", 80));
}

}  // namespace
