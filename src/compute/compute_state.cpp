#include "compute/compute_state.h"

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

// For each form and line: the pass that last read it and the first step of that
// pass that did.
int read_pass[tracked_forms][tracked_lines];
int read_tick[tracked_forms][tracked_lines];

void on_cell_change(int form, int line) {
    if (form < 0 || form >= tracked_forms || line < 0 || line >= tracked_lines) return;
    if (read_pass[form][line] == pass_tracking.pass_id && read_tick[form][line] < pass_tracking.tick)
        pass_tracking.stale = true;
}

}  // namespace

void note_read_slow(int form, int first, int last) {
    if (form < 0 || form >= tracked_forms) return;
    if (first < 0) first = 0;
    if (last >= tracked_lines) last = tracked_lines - 1;
    for (int line = first; line <= last; ++line) {
        if (read_pass[form][line] == pass_tracking.pass_id) continue;
        read_pass[form][line] = pass_tracking.pass_id;
        read_tick[form][line] = pass_tracking.tick;
    }
}

void begin_tracked_pass() {
    pass_tracking.on = true;
    pass_tracking.stale = false;
    ++pass_tracking.pass_id;
    pass_tracking.tick = 0;
    cell_change_hook = on_cell_change;
}

void end_tracking() {
    pass_tracking.on = false;
    cell_change_hook = nullptr;
}
