#include "fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "files/client_parse.h"
#include "platform/headless.h"
#include "shell/program.h"
#include "store/store.h"

namespace {
std::string dir;
}

void fuzz_require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

void fuzz_start_program() {
    namespace fs = std::filesystem;
    if (dir.empty()) {
        char tmpl[] = "/tmp/ledgra-fuzz-XXXXXX";
        dir = mkdtemp(tmpl);
        fs::copy_file(LEDGRA_LAYOUT_FILE, fs::path(dir) / "c1040dat", fs::copy_options::overwrite_existing);
        // Nothing a harness does may start a real shell or reach a real printer.
        setenv("SHELL", "/bin/true", 1);
        setenv("LEDGRA_PRINTER", "/dev/null", 1);
    }
    fs::current_path(dir);
    cell_free_all();
    reset_program_state();
    use_headless_backend();
    fuzz_require(program_startup() == 0, "the program did not start");
}

void check_store_sound(const char* where) {
    const Cell* prev = nullptr;
    for (const Cell* c = store.cell_head; c; c = c->next) {
        if (c->prev != prev) fuzz_require(false, where);
        if (prev) {
            CellKey k{c->form, c->multiple, c->line, c->subline};
            if (compare_key(prev, k) >= 0) {
                std::fprintf(stderr, "keys out of order or twice at %d %d %d %d\n", c->form, c->multiple,
                             c->line, c->subline);
                fuzz_require(false, where);
            }
        }
        if (c->text.empty() || c->text.size() > static_cast<size_t>(max_entry_length))
            fuzz_require(false, where);
        for (unsigned char ch : c->text)
            if (ch < 32 || ch == 127) fuzz_require(false, where);
        prev = c;
    }
    if (store.cell_tail != prev) fuzz_require(false, where);
}

std::string store_as_client_bytes() {
    std::string out;
    for (const Cell* c = store.cell_head; c; c = c->next) {
        out += client_line_text(c->form, c->multiple, c->line, c->subline, c->text);
        out += "\r\n";
    }
    return out;
}
