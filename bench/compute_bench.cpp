// Time of "Compute entire return" on generated returns of a big client: Form 1040
// with full wage and other-income details, and many copies of the schedules and
// supporting forms (Schedules C and E among them), each copy with typed lines and
// detail columns. Each iteration retrieves the return from its client data file
// (not timed) and computes it, so every run starts from the same store.
//
// Run with `make bench`. The cells counter is the size of the return; per_cell is
// the time per return divided by it, which stays about the same from size to size
// when the cost grows linearly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "compute/compute.h"
#include "files/client_file.h"
#include "store/store.h"
#include "support/driver.h"

namespace {

struct Key {
    int form, multiple, line, subline;
    std::string text;
};

// The forms a big client may have several copies of, in the order copies are
// handed out.
const int copy_forms[] = {4, 6, 9, 2, 3, 5, 7, 11, 12, 14, 16, 17, 19, 20, 21,
                          22, 24, 28, 29, 30, 31, 35, 36, 37, 38, 40, 13, 23};

std::string amount(int n) { return std::to_string(100 + (n * 37) % 9000); }

// Form 1040: status, exemptions, typed income, adjustments, payments and the two
// details with `rows` wage rows and `rows` other-income rows.
void add_form_1040(std::vector<Key>& cells, int rows) {
    for (int line : {18, 31, 32}) cells.push_back({1, 1, line, 1, "X"});
    cells.push_back({1, 1, 34, 1, "2"});
    for (int line : {87, 89, 90, 91, 96, 99, 101, 106, 107, 144, 150, 153, 167, 171, 172})
        cells.push_back({1, 1, line, 1, amount(line)});
    for (int r = 1; r <= rows; ++r) {
        cells.push_back({1, 1, 301, r, "Employer " + std::to_string(r)});
        cells.push_back({1, 1, 302, r, r % 2 ? "t" : "s"});
        cells.push_back({1, 1, 303, r, amount(r * 3)});
        cells.push_back({1, 1, 304, r, amount(r * 5)});
        cells.push_back({1, 1, 305, r, amount(r * 7)});
        cells.push_back({1, 1, 306, r, "Other " + std::to_string(r)});
        cells.push_back({1, 1, 307, r, amount(r * 11)});
    }
}

// One copy of a form: 40 typed lines, and three detail columns of 20 rows.
constexpr int cells_per_copy = 40 + 3 * 20;

void add_copy(std::vector<Key>& cells, int form, int multiple) {
    for (int line = 1; line <= 40; ++line)
        cells.push_back({form, multiple, line * 3, 1, amount(form * 131 + multiple * 17 + line)});
    for (int column = 0; column < 3; ++column)
        for (int r = 1; r <= 20; ++r)
            cells.push_back({form, multiple, 200 + column, r, amount(form + multiple * r + column)});
}

// A return of about `target` cells, written as a client data file; returns its
// number of cells.
int write_return(const std::string& path, int target) {
    std::vector<Key> cells;
    int rows = target / 100;
    if (rows > 99) rows = 99;
    if (rows < 1) rows = 1;
    add_form_1040(cells, rows);
    const int form_count = sizeof copy_forms / sizeof copy_forms[0];
    int copies = (target - static_cast<int>(cells.size())) / cells_per_copy;
    if (copies > form_count * 99) copies = form_count * 99;
    for (int k = 0; k < copies; ++k) add_copy(cells, copy_forms[k % form_count], k / form_count + 1);

    std::sort(cells.begin(), cells.end(), [](const Key& a, const Key& b) {
        if (a.form != b.form) return a.form < b.form;
        if (a.multiple != b.multiple) return a.multiple < b.multiple;
        if (a.line != b.line) return a.line < b.line;
        return a.subline < b.subline;
    });
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    for (const Key& c : cells)
        std::fprintf(f, "%2i%2i%3i%3i%s\r\n", c.form, c.multiple, c.line, c.subline, c.text.c_str());
    std::fclose(f);
    return static_cast<int>(cells.size());
}

void EntireReturn(benchmark::State& state) {
    if (start_program() != 0) {
        state.SkipWithError("the program did not start");
        return;
    }
    std::string path = test_dir() + "/bench" + std::to_string(state.range(0));
    int cells = write_return(path, static_cast<int>(state.range(0)));
    if (cells == 0) {
        state.SkipWithError("the return could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (read_client_file(path) != 1) {
            state.SkipWithError("the return could not be read");
            break;
        }
        state.ResumeTiming();
        compute_command(1);
        benchmark::DoNotOptimize(store.cell_head);
    }
    state.counters["cells"] = cells;
    state.counters["per_cell"] =
        benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetComplexityN(cells);
    cell_free_all();
    std::remove(path.c_str());
}

BENCHMARK(EntireReturn)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
