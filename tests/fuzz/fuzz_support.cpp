#include "fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "commands/menu_state.h"
#include "detail/detail_editor.h"
#include "entry/editor.h"
#include "files/client_file.h"
#include "files/client_parse.h"
#include "files/settings_file.h"
#include "forms/current_cell.h"
#include "forms/layout.h"
#include "forms/paint.h"
#include "forms/position.h"
#include "forms/shell_state.h"
#include "platform/durable.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "screen/keyboard_input.h"
#include "settings/settings.h"
#include "shell/program.h"
#include "store/messages.h"
#include "store/store.h"

namespace {
namespace fs = std::filesystem;

// The harness's directory (the runner's LEDGRA_FUZZ_ROOT, else a fresh one):
// its corpus, seeds and findings lie inside, so that they are still found once
// the harness is shut in there.
std::string root;
// Where the fuzzer was started, inside the root: every path it was given (the
// corpus, the findings) is named from here, so the harness comes back here
// after each input.
std::string home;
// This process's own directory under the root's workers/, where its inputs are
// written and read: a fuzzer running several workers (-fork, -jobs) starts them
// all in one directory, and files they shared would be clobbered by each other.
std::string dir;

void remove_own_directory() {
    std::error_code ignored;
    if (!dir.empty()) fs::remove_all(dir, ignored);
}

void make_directory() {
    if (!dir.empty()) return;
    if (const char* named = std::getenv("LEDGRA_FUZZ_ROOT")) {
        root = fs::absolute(named).lexically_normal().string();
        fs::create_directories(root);
    } else {
        char tmpl[] = "/tmp/ledgra-fuzz-XXXXXX";
        root = mkdtemp(tmpl);
    }
    home = fs::current_path().string();
    dir = (fs::path(root) / "workers" / std::to_string(getpid())).string();
    fs::remove_all(dir);  // a worker of an earlier run that had this number
    fs::create_directories(dir);
    std::atexit(remove_own_directory);
    fs::copy_file(LEDGRA_LAYOUT_FILE, fs::path(dir) / "c1040dat", fs::copy_options::overwrite_existing);
    // Nothing a harness does may start a real shell or reach a real printer.
    setenv("SHELL", "/bin/true", 1);
    // Its files are thrown away: flushing each save to the disk would cost more
    // than everything else an input does.
    durable_flush_to_disk = false;
}

// A path under the root as seen once shut inside it.
std::string inside_root(const std::string& path) {
    fs::path relative = fs::path(path).lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..") return "/";
    return (fs::path("/") / relative).lexically_normal().string();
}

// 1 when the command line makes this process the parent of other fuzzing
// processes (-fork, -jobs, -workers, -merge, ...), which it starts through the
// shell from the directory it was started in: such a parent runs no input
// itself and must not be shut in.
bool starts_other_processes(int argc, char** argv) {
    static const char* const flags[] = {"-fork=", "-jobs=", "-workers=", "-merge=", "-minimize_crash=",
                                        "-cleanse_crash=", "-set_cover_merge="};
    for (int i = 1; i < argc; ++i)
        for (const char* flag : flags) {
            size_t n = std::strlen(flag);
            if (std::strncmp(argv[i], flag, n) == 0 && std::atoi(argv[i] + n) != 0) return true;
        }
    return false;
}
}  // namespace

int fuzz_enclose(int argc, char** argv) {
    make_directory();
    if (geteuid() != 0 || starts_other_processes(argc, argv)) return 0;
    std::string new_home = inside_root(home), new_dir = inside_root(dir);
    if (chroot(root.c_str()) != 0 || chdir(new_home.c_str()) != 0) return 0;
    root = "/";
    home = new_home;
    dir = new_dir;
    return 1;
}

void fuzz_require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

void fuzz_start_program(bool with_settings_file) {
    namespace fs = std::filesystem;
    static bool started = false;
    make_directory();
    fs::current_path(dir);
    if (!with_settings_file) fs::remove("taxconfg.cfg");
    // The printer is a file of the process's own, emptied for every input (the
    // printer appends to it).
    std::string printer = dir + "/printer.prn";
    setenv("LEDGRA_PRINTER", printer.c_str(), 1);
    fs::remove(printer);
    if (!started || !layout.layout_head) {
        // The first start reads the layout file; later inputs keep it, which
        // makes each run many times cheaper.
        cell_free_all();
        reset_program_state();
        use_headless_backend();
        for (int i = 0; i < 4; ++i) script_key(key_esc);
        fuzz_require(program_startup() == 0, "the program did not start");
        started = true;
        return;
    }
    cell_free_all();
    reset_position();
    reset_shell_state();
    reset_key_input();
    reset_detail_editor();
    reset_file_state();
    menu_state = MenuState{};
    message_code = 0;
    edit_buffer.clear();
    use_headless_backend();
    for (int i = 0; i < 4; ++i) script_key(key_esc);
    restore_defaults();
    shell.startup_dir = shell.current_dir = fs::current_path().string();
    layout.form_top_layout = layout.cur_layout = nullptr;
    load_settings();
    go_to_first_form();
}

void fuzz_input_done() {
    if (!home.empty()) std::filesystem::current_path(home);
}

const std::string& fuzz_directory() {
    make_directory();
    return dir;
}

void check_store_sound(const char* where) {
    const Cell* prev = nullptr;
    for (const Cell* c = store.cell_head; c; c = c->next) {
        if (c->prev != prev) fuzz_require(false, where);
        if (prev) {
            CellKey k{c->form, c->multiple, c->line, c->subline};
            // Zero means the same key twice: 5 1 55 1 after 5 1 55 1 fails just as 5 1 54 1 would.
            if (compare_key(prev, k) >= 0) {
                std::fprintf(stderr, "keys out of order or twice at %d %d %d %d\n", c->form, c->multiple,
                             c->line, c->subline);
                fuzz_require(false, where);
            }
        }
        if (c->text.empty() || c->text.size() > static_cast<size_t>(max_entry_length))
            fuzz_require(false, where);
        // Unsigned, so that characters from 128 up are not negative and caught by the test below
        // 32.
        for (unsigned char ch : c->text)
            if (ch < 32 || ch == 127) fuzz_require(false, where);
        prev = c;
    }
    // For an empty store both must be null.
    if (store.cell_tail != prev) fuzz_require(false, where);
}

std::string store_as_client_bytes() { return client_file_bytes(); }
