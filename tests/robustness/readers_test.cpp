// Malformed input for every reader of the program: the layout file, client
// files, typed expressions and typed paths. Each round feeds seeded random input
// and then uses what was read (painting, moving, computing, the detail editor),
// so that a value a reader lets through cannot break the code behind it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "compute/compute.h"
#include "entry/editor.h"
#include "entry/evaluator.h"
#include "files/client_file.h"
#include "files/client_parse.h"
#include "forms/catalogue.h"
#include "forms/current_cell.h"
#include "forms/layout.h"
#include "forms/position.h"
#include "forms/shell_state.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "screen/fields.h"
#include "shell/program.h"
#include "store/store.h"
#include "support/driver.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void spit(const fs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << s;
}

// Keys a preparer uses on the worksheet and in a detail schedule; no menu, so
// that nothing is written outside the test directory.
const BiosKey worksheet_keys[] = {
    key_scan(scan_up),   key_scan(scan_down), key_scan(scan_left), key_scan(scan_right),
    key_scan(scan_pgup), key_scan(scan_pgdn), key_scan(scan_home), key_scan(scan_end),
    key_scan(scan_ctrl_home), key_scan(scan_ctrl_end), key_f(2), key_f(6), key_f(7),
    key_f(8), key_f(9), key_f(10), key_enter, key_esc, key_backspace, key_tab,
    key_scan(scan_ins), key_scan(scan_del), key_char('1'), key_char('x'), key_char('.'),
};

void script_random_keys(std::mt19937& rng, int count) {
    for (int i = 0; i < count; ++i) {
        if (rng() % 8 == 0) {
            script_text(std::to_string(rng() % 100000) + (rng() % 2 ? "*2" : ""));
            script_key(key_enter);
        } else {
            script_key(worksheet_keys[rng() % std::size(worksheet_keys)]);
        }
    }
}

// Checks the store's links and that every cell is one the client file reader
// and the editors may make.
void expect_store_sound() {
    Cell* prev = nullptr;
    int n = 0;
    for (Cell* c = store.cell_head; c; c = c->next) {
        ASSERT_EQ(c->prev, prev);
        ASSERT_GE(c->form, 0);
        ASSERT_GE(c->multiple, 1);
        ASSERT_GE(c->line, 1);
        ASSERT_GE(c->subline, 1);
        ASSERT_GE(c->text.size(), 1u);
        ASSERT_LE(c->text.size(), static_cast<size_t>(max_entry_length));
        prev = c;
        ASSERT_LT(++n, 1000000);
    }
    ASSERT_EQ(store.cell_tail, prev);
}

// Checks the layout list's links and that every line fits the catalogue and the
// 80-column screen.
void expect_layout_sound() {
    LayoutLine* prev = nullptr;
    for (LayoutLine* l = layout.layout_head; l; l = l->next) {
        ASSERT_EQ(l->prev, prev);
        ASSERT_GE(l->form, 1);
        ASSERT_LT(l->form, catalogue_slots);
        ASSERT_GE(l->line, 1);
        ASSERT_LE(l->line, max_line(l->form));
        ASSERT_GE(l->label_width, 0);
        ASSERT_GE(l->value_width, 0);
        ASSERT_LE(l->label_width + l->value_width, 80);
        prev = l;
    }
    ASSERT_EQ(layout.layout_tail, prev);
}

class Readers : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(start_program(), 0); }
    void TearDown() override {
        fs::current_path(test_dir());
        cell_free_all();
        reset_program_state();
    }
};

// Lines of the real layout file, damaged one way or another: fields shifted,
// digits replaced, widths and row ends changed, lines dropped, duplicated or cut,
// bytes of any value. Each damaged layout is started and used.
TEST_F(Readers, DamagedLayoutFilesStartAndRun) {
    std::string good = slurp(LEDGRA_LAYOUT_FILE);
    ASSERT_FALSE(good.empty());
    std::vector<std::string> lines;
    for (size_t at = 0; at < good.size();) {
        size_t nl = good.find('\n', at);
        if (nl == std::string::npos) nl = good.size();
        lines.push_back(good.substr(at, nl - at));
        at = nl + 1;
    }
    std::mt19937 rng(1987);
    const char pool[] = "0123456789 -+\t\rnptTxNd|\x01\xff";
    for (int round = 0; round < 60; ++round) {
        std::string out;
        for (const std::string& l : lines) {
            std::string t = l;
            switch (rng() % 12) {
            case 0: continue;                                     // dropped
            case 1: t = t.substr(0, rng() % (t.size() + 1)); break;  // cut
            case 2:
                for (int k = 0; k < 3 && !t.empty(); ++k) t[rng() % t.size()] = pool[rng() % (sizeof pool - 1)];
                break;
            case 3: t.insert(0, std::string(rng() % 3, ' ')); break;  // fields shifted
            case 4: out += t + "\n"; break;                         // duplicated
            case 5:
                for (int k = 0; k < 200; ++k) t.push_back(static_cast<char>(rng()));
                break;
            default: break;
            }
            out += t + (rng() % 40 ? "\n" : "\r\n");
        }
        if (round % 10 == 9) {
            out.clear();  // nothing like a layout file at all
            for (int k = rng() % 4000; k > 0; --k) out.push_back(static_cast<char>(rng()));
        }
        reset_program_state();
        use_headless_backend();
        fs::current_path(test_dir());
        spit("c1040dat", out);
        script_key(key_enter);  // for a message at start-up
        int rc = 1;
        try {
            rc = program_startup();
        } catch (const ScriptExhausted&) {
        }
        expect_layout_sound();
        if (rc == 0) {
            headless.keys.clear();
            script_random_keys(rng, 150);
            run_script();
            ASSERT_GE(pos.cur_form, 0);
            ASSERT_LT(pos.cur_form, catalogue_slots);
            ASSERT_LT(video.cursor_row, 25);
            ASSERT_LT(video.cursor_col, 80);
        }
        cell_free_all();
        free_layout_lines();
    }
    spit("c1040dat", good);
}

// Client files with keys of every range, texts of every byte, lines out of key
// order and twice over; each is loaded, computed and worked on.
TEST_F(Readers, DamagedClientFilesLoadAndRun) {
    std::mt19937 rng(1040);
    auto field = [&](int width, int value) {
        std::string s = std::to_string(value);
        return s.size() >= static_cast<size_t>(width) ? s.substr(0, width)
                                                     : std::string(width - s.size(), ' ') + s;
    };
    for (int round = 0; round < 120; ++round) {
        std::string file;
        int n = rng() % 60;
        for (int i = 0; i < n; ++i) {
            int form = rng() % 3 ? 1 + rng() % 45 : rng() % 100;
            int mult = rng() % 4 ? 1 : rng() % 100;
            int line = rng() % 3 ? 1 + rng() % 80 : rng() % 1000;
            int sub = rng() % 3 ? 1 : rng() % 1000;
            std::string text;
            int len = rng() % 90;
            for (int k = 0; k < len; ++k) {
                unsigned r = rng() % 10;
                text.push_back(r < 6 ? static_cast<char>('0' + rng() % 10)
                                     : r < 8 ? "+-*/%^(). "[rng() % 10] : static_cast<char>(rng() % 256));
            }
            std::string l = field(2, form) + field(2, mult) + field(3, line) + field(3, sub) + text;
            if (rng() % 20 == 0) l = l.substr(0, rng() % (l.size() + 1));
            file += l + (rng() % 2 ? "\r\n" : "\n");
        }
        fs::current_path(test_dir());
        spit("fuzzed", file);
        for (int k = 0; k < 4; ++k) script_key(key_enter);  // for a message
        try {
            read_client_file("fuzzed");
        } catch (const ScriptExhausted&) {
        }
        headless.keys.clear();
        expect_store_sound();
        try {
            compute_command(1);
        } catch (const ScriptExhausted&) {
        }
        headless.keys.clear();
        script_random_keys(rng, 120);
        run_script();
        expect_store_sound();
        ASSERT_EQ(start_program(), 0);
    }
}

// The client files the fuzzer once found failing: each loads, and Compute
// entire return settles it in one command (a second one changes nothing).
TEST_F(Readers, ClientFilesTheFuzzerFoundComputeSettled) {
    const fs::path dir = fs::path(LEDGRA_SOURCE_DIR) / "tests" / "fuzz" / "regressions" / "client_file_fuzz";
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        ++files;
        ASSERT_EQ(start_program(), 0);
        for (int k = 0; k < 4; ++k) script_key(key_enter);  // for a message
        try {
            read_client_file(entry.path().string());
            compute_command(1);
        } catch (const ScriptExhausted&) {
        }
        headless.keys.clear();
        expect_store_sound();
        std::string settled = client_file_bytes();
        compute_command(1);
        EXPECT_EQ(client_file_bytes(), settled);
    }
    EXPECT_GT(files, 0) << "no inputs in " << dir;
}

// Any text typed as an amount: the evaluator ends at once, reports a position
// inside the text (or just past it) or a value, and never reads outside it.
TEST(ReadersEvaluator, AnyTextEndsWithAValueOrAPosition) {
    std::mt19937 rng(12);
    const char alphabet[] = "0123456789.+-*/%^()  e=xx\t9^";
    auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        int len = rng() % 80;
        for (int k = 0; k < len; ++k)
            text.push_back(rng() % 30 ? alphabet[rng() % (sizeof alphabet - 1)] : static_cast<char>(rng()));
        // Heap copy of exactly the text's length, so that a read past its end shows.
        std::vector<char> exact(text.begin(), text.end());
        double v = 12345;
        int err = evaluate(std::string_view(exact.data(), exact.size()), v);
        ASSERT_GE(err, 0) << text;
        ASSERT_LE(err, static_cast<int>(text.size()) + 1) << text;
        if (err) {
            ASSERT_EQ(v, 0) << text;
        }
        double again = 0;
        ASSERT_EQ(evaluate(text, again), err) << text;
        if (err == 0 && !std::isnan(v)) {
            ASSERT_EQ(again, v) << text;
        }
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// Typed paths of separators, drives, dots, wildcards and names in a small tree:
// the resolver returns a place inside the buffer or -1, and the browser it opens
// is left with Esc.
TEST_F(Readers, AnyTypedPathResolvesOrIsRefused) {
    fs::path root = fs::path(test_dir()) / "paths";
    fs::remove_all(root);
    fs::create_directories(root / "sub" / "deeper");
    spit(root / "client", " 1 1  5  1100\r\n");
    spit(root / "sub" / "a.dat", "");
    std::mt19937 rng(64);
    const char* parts[] = {"/", "\\", "A:", "c:", ".", "..", "sub", "deeper", "client",
                           "a.dat", "*", "?", "*.*", "x", "", "//", "nofile.txt", ":"};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        int n = rng() % 7;
        for (int k = 0; k < n; ++k) text += parts[rng() % std::size(parts)];
        fs::current_path(root);
        headless.keys.clear();
        for (int k = 0; k < 3; ++k) script_key(key_esc);
        edit_buffer = text;
        int list = rng() % 2, no_browse = rng() % 2;
        int at = -2;
        try {
            at = resolve_path(list, no_browse);
        } catch (const ScriptExhausted&) {
            continue;
        }
        ASSERT_GE(at, -1) << text;
        ASSERT_LE(at, static_cast<int>(edit_buffer.size())) << text;
    }
    fs::current_path(test_dir());
    fs::remove_all(root);
}

// Random keys over the whole program, menus included. The File commands can
// change to any directory and write there, and the Operating command starts a
// shell, so the keys run in a child process shut inside a copy of the test
// directory (chroot): nothing outside it can be written, and no shell exists.
TEST(ReadersWholeProgram, RandomKeysEverywhereInAClosedDirectory) {
    char tmpl[] = "/tmp/ledgra-keys-XXXXXX";
    fs::path root = mkdtemp(tmpl);
    fs::copy_file(LEDGRA_LAYOUT_FILE, root / "c1040dat");
    fs::create_directory(root / "sub");
    spit(root / "client", " 1 1  5  1Jane Doe\r\n 1 1 55  11200*12\r\n 3 1  2  1300\r\n");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (chroot(root.c_str()) != 0 || chdir("/") != 0) _exit(77);
        alarm(60);  // a hang ends the child and fails the test
        std::mt19937 rng(25);
        const BiosKey menu_keys[] = {key_char('/'), key_char('F'), key_char('R'), key_char('S'),
                                     key_char('L'), key_char('D'), key_char('N'), key_char('E'),
                                     key_char('M'), key_char('W'), key_char('C'), key_char('P'),
                                     key_char('O'), key_char('Q'), key_char('Y'), key_char('T'),
                                     key_char('I'), key_char('U'), key_char('A'), key_char('2'),
                                     key_char('*'), key_char('\\'), key_char(':')};
        int failures = 0;
        for (int round = 0; round < 150; ++round) {
            cell_free_all();
            reset_program_state();
            use_headless_backend();
            if (program_startup() != 0) _exit(3);
            for (int i = 0; i < 200; ++i) {
                if (rng() % 3 == 0) script_key(menu_keys[rng() % std::size(menu_keys)]);
                else if (rng() % 10 == 0) script_text(rng() % 2 ? "client" : "sub");
                else script_key(worksheet_keys[rng() % std::size(worksheet_keys)]);
            }
            try {
                run_script();
            } catch (const ScriptExhausted&) {
            }
            if (pos.cur_form < 0 || pos.cur_form >= catalogue_slots) ++failures;
            if (video.cursor_row >= 25 || video.cursor_col >= 80) ++failures;
            if (chdir("/") != 0) ++failures;
        }
        cell_free_all();
        _exit(failures ? 4 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    fs::remove_all(root);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "chroot needs root";
    ASSERT_TRUE(WIFEXITED(status)) << "the program died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Whatever text a file brings, each field writer gives exactly the field's width.
TEST(ReadersFields, AnyTextFillsExactlyItsField) {
    std::mt19937 rng(80);
    using Writer = std::string (*)(std::string_view, int);
    const Writer writers[] = {field_left, field_right, field_amount, field_ssn, field_ein, field_spaced};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        int len = rng() % 100;
        for (int k = 0; k < len; ++k)
            text.push_back(rng() % 2 ? "0123456789-.,"[rng() % 13] : static_cast<char>(rng()));
        int width = rng() % 4 ? static_cast<int>(rng() % 81) : static_cast<int>(rng() % 600) - 100;
        for (Writer w : writers) {
            std::vector<char> exact(text.begin(), text.end());
            ASSERT_EQ(w(std::string_view(exact.data(), exact.size()), width).size(),
                      static_cast<size_t>(width & 0xFF))
                << text << " / " << width;
        }
    }
}

}  // namespace
