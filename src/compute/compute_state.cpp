#include "compute/compute_state.h"

#include <vector>

#include "store/store.h"

ComputeState calc;

void reset_compute_state() { calc = ComputeState{}; }

double working(int line) {
    return line >= 0 && line < working_line_count ? calc.working_values[line] : 0;
}

void set_working(int line, double value) {
    if (line >= 0 && line < working_line_count) calc.working_values[line] = value;
}

PassTracking pass_tracking;

namespace {

constexpr int step_count = tracked_forms * 100 * 8;  // form, copy 0..99, part 0..7

int step_of(int form, int copy, int part) {
    if (form < 0 || form >= tracked_forms || copy < 0 || copy >= 100 || part < 0 || part >= 8) return 0;
    return (form * 100 + copy) * 8 + part;
}

// For each form and line: the pass that last read it, the first step (tick and
// which step) of that pass that did, and whether another step read it too.
int read_pass[tracked_forms][tracked_lines];
int read_tick[tracked_forms][tracked_lines];
int read_step[tracked_forms][tracked_lines];
bool read_by_others[tracked_forms][tracked_lines];

// For each step: the pass and the tick it last ran at.
int step_pass[step_count];
int step_tick[step_count];

// Changes of lines read before by one step: resolved when that step runs again.
struct Pending {
    int step;
    int tick;
};
std::vector<Pending> pending;

void on_cell_change(int form, int line) {
    if (form < 0 || form >= tracked_forms || line < 0 || line >= tracked_lines) return;
    if (read_pass[form][line] != pass_tracking.pass_id || read_tick[form][line] >= pass_tracking.tick) return;
    if (read_by_others[form][line]) pass_tracking.stale = true;
    // A step that changes a line only it had read changes its own result.
    else if (read_step[form][line] != pass_tracking.step) pending.push_back({read_step[form][line], pass_tracking.tick});
}

}  // namespace

void note_read_slow(int form, int first, int last) {
    if (form < 0 || form >= tracked_forms) return;
    if (first < 0) first = 0;
    if (last >= tracked_lines) last = tracked_lines - 1;
    for (int line = first; line <= last; ++line) {
        if (read_pass[form][line] != pass_tracking.pass_id) {
            read_pass[form][line] = pass_tracking.pass_id;
            read_tick[form][line] = pass_tracking.tick;
            read_step[form][line] = pass_tracking.step;
            read_by_others[form][line] = false;
        } else if (read_step[form][line] != pass_tracking.step) {
            read_by_others[form][line] = true;
        }
    }
}

void next_tick(int form, int copy, int part) {
    ++pass_tracking.tick;
    pass_tracking.step = step_of(form, copy, part);
    step_pass[pass_tracking.step] = pass_tracking.pass_id;
    step_tick[pass_tracking.step] = pass_tracking.tick;
}

void begin_tracked_pass() {
    pass_tracking.on = true;
    pass_tracking.stale = false;
    ++pass_tracking.pass_id;
    pass_tracking.tick = 0;
    pass_tracking.step = 0;
    pending.clear();
    cell_change_hook = on_cell_change;
}

bool tracked_pass_stale() {
    if (pass_tracking.stale) return true;
    for (const Pending& p : pending)
        if (step_pass[p.step] != pass_tracking.pass_id || step_tick[p.step] <= p.tick) return true;
    return false;
}

void end_tracking() {
    pass_tracking.on = false;
    cell_change_hook = nullptr;
    pending.clear();
}
