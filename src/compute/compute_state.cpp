#include "compute/compute_state.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "compute/value_access.h"
#include "store/store.h"

ComputeState calc;

void reset_compute_state() { calc = ComputeState{}; }

CellKey compute_key() { return {calc.at.cur_form, calc.at.cur_multiple, calc.at.cur_line, calc.at.cur_subline}; }

int at_compute_key(const Cell* c) { return cell_at_key(c, compute_key()); }

Cell* seek_forward(Cell* start) { return find_forward(start, compute_key()); }

Cell* seek_backward(Cell* start) { return find_backward(start, compute_key()); }

void write_here(const std::string& text) { cell_store(compute_key(), text, store.cell_cursor, &calc.at.anchor); }

void delete_here() {
    CellKey k = compute_key();
    if (cell_at_key(store.cell_cursor, k)) cell_delete(k, store.cell_cursor, &calc.at.anchor);
}

void find_copy_anchor() { calc.at.anchor = store.cell_cursor = find_anchor(calc.at.anchor, compute_key()); }

void show_compute_status(const std::string& text) {
    if (calc.display && calc.display->status) calc.display->status(text);
}

void show_compute_detail(int column, const std::string& text) {
    if (calc.display && calc.display->status_detail) calc.display->status_detail(column, text);
}

void clear_compute_status() {
    if (calc.display && calc.display->clear) calc.display->clear();
}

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

// For each line of each copy of each form, in the pass: the tick of the first
// step that read it, whether that step read the line's cell as it found it
// (before changing it itself) and whether another step read it too, as one
// number: 0 for no read yet, else the tick plus one times 4, plus 2 for a read of
// the cell as found, plus 1 for another step. The
// table is big and a computation touches a part of it for every copy it reads,
// so an entry is kept to 4 bytes: the step comes from the tick, and the entries
// a pass sets are listed and cleared when the next pass starts.
using LineRead = uint32_t;
LineRead line_reads[tracked_forms * tracked_copies * tracked_lines];
std::vector<uint32_t> lines_read;

LineRead first_read_now(bool as_found) { return ((static_cast<uint32_t>(pass_tracking.tick) + 1) << 2) | (as_found ? 2 : 0); }
unsigned tick_of(LineRead r) { return (r >> 2) - 1; }
bool read_by_others(LineRead r) { return r & 1; }
bool read_as_found(LineRead r) { return r & 2; }

// The lines (entries of line_reads) the step running has changed before it read
// them, since it started: its reads of them see its own figures.
std::vector<uint32_t> changed_before_read;

// The step running at each tick of the pass.
std::vector<int> tick_steps;

int step_at(unsigned tick) { return tick < tick_steps.size() ? tick_steps[tick] : 0; }

// The next tick, of the step running (kept only while a pass is tracked: no
// read is noted outside one).
void tick_on() {
    ++pass_tracking.tick;
    if (pass_tracking.on) tick_steps.push_back(pass_tracking.step);
}

LineRead* line_read(int form, int copy, int line) {
    if (form < 0 || form >= tracked_forms || copy < 0 || copy >= tracked_copies || line < 0 ||
        line >= tracked_lines)
        return nullptr;
    return &line_reads[(form * tracked_copies + copy) * tracked_lines + line];
}

// For each step: the pass and the tick it last ran at.
int step_pass[step_count];
int step_tick[step_count];

// For each copy of each form: the pass that last found it without cells, and
// the tick at which it did.
struct Absence {
    int pass;
    int tick;
};
Absence absences[tracked_forms * tracked_copies];

Absence* absence(int form, int copy) {
    if (form < 0 || form >= tracked_forms || copy < 0 || copy >= tracked_copies) return nullptr;
    return &absences[form * tracked_copies + copy];
}

// Changes of lines read before by one step: resolved when that step runs again.
struct Pending {
    int step;
    int tick;
};
std::vector<Pending> pending;

// While a computation records its changes: for every key it changed, what the
// key held before the first change (no text for no cell).
bool recording_changes = false;
std::map<std::tuple<int, int, int, int>, std::optional<std::string>> first_texts;

// While a computation runs: the total of the items (sub-lines 1 to 99) of a
// line of a form's copy, once summed, until one of those items changes.
bool keeping_totals = false;
std::unordered_map<uint64_t, double> item_totals;

uint64_t line_of_copy(int form, int multiple, int line) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(form)) << 48) ^
           (static_cast<uint64_t>(static_cast<uint32_t>(multiple)) << 32) ^ static_cast<uint32_t>(line);
}

void on_cell_change(const CellKey& k, const std::string* old_text, const std::string_view* new_text);

// The store reports its changes while anything here needs them.
void follow_changes() {
    cell_change_hook = recording_changes || pass_tracking.on || keeping_totals ? on_cell_change : nullptr;
}

void on_cell_change(const CellKey& k, const std::string* old_text, const std::string_view* new_text) {
    if (keeping_totals && k.subline >= 1 && k.subline < detail_total_subline && !item_totals.empty())
        item_totals.erase(line_of_copy(k.form, k.multiple, k.line));
    if (recording_changes) {
        auto key = std::tuple(k.form, k.multiple, k.line, k.subline);
        if (!first_texts.count(key))
            first_texts.emplace(key, old_text ? std::optional<std::string>(*old_text) : std::nullopt);
    }
    if (!pass_tracking.on) return;
    int form = k.form, copy = k.multiple, line = k.line;
    // A copy passed over for want of cells has gained one: it was not computed.
    Absence* a = absence(form, copy);
    if (a && a->pass == pass_tracking.pass_id && a->tick < pass_tracking.tick) pass_tracking.stale = true;
    LineRead* r = line_read(form, copy, line);
    if (!r) return;
    if (!*r) {
        if (!pass_tracking.step) return;
        changed_before_read.push_back(static_cast<uint32_t>(r - line_reads));
        return;
    }
    if (pass_tracking.step && step_at(tick_of(*r)) == pass_tracking.step &&
        tick_of(*r) >= static_cast<unsigned>(step_tick[pass_tracking.step])) {
        // Read by the step running, which now changes it. When the step had read
        // the cell as it found it and the amount differs (a typed fraction cut
        // as it is written back, "0.6" stored as "0"), what it figured from it
        // is not what it would figure from the new cell: it must run again.
        if (!read_as_found(*r)) return;
        double was = old_text ? read_amount(*old_text) : 0, now = new_text ? read_amount(*new_text) : 0;
        if (was != now) pending.push_back({pass_tracking.step, pass_tracking.tick});
        return;
    }
    if (tick_of(*r) >= static_cast<unsigned>(pass_tracking.tick)) return;
    if (read_by_others(*r)) pass_tracking.stale = true;
    // A step that changes a line only it had read changes its own result.
    else if (int step = step_at(tick_of(*r)); step != pass_tracking.step) pending.push_back({step, pass_tracking.tick});
}

}  // namespace

void note_read_slow(int form, int first, int last) {
    LineRead* r = line_read(form, calc.at.cur_multiple, 0);
    if (!r) return;
    if (first < 0) first = 0;
    if (last >= tracked_lines) last = tracked_lines - 1;
    for (int line = first; line <= last; ++line) {
        LineRead& e = r[line];
        if (!e) {
            uint32_t at = static_cast<uint32_t>(&e - line_reads);
            bool as_found = true;
            for (uint32_t changed : changed_before_read)
                if (changed == at) as_found = false;
            e = first_read_now(as_found);
            lines_read.push_back(static_cast<uint32_t>(&e - line_reads));
        } else if (step_at(tick_of(e)) != pass_tracking.step) {
            e |= 1;
        }
    }
}

void next_tick(int form, int copy, int part) {
    pass_tracking.step = step_of(form, copy, part);
    changed_before_read.clear();
    tick_on();
    step_pass[pass_tracking.step] = pass_tracking.pass_id;
    step_tick[pass_tracking.step] = pass_tracking.tick;
}

void note_absent(int form, int first, int last) {
    if (!pass_tracking.on) return;
    // A tick of its own: the changes that follow come after the finding.
    tick_on();
    for (int copy = first < 0 ? 0 : first; copy <= last && copy < tracked_copies; ++copy)
        if (Absence* a = absence(form, copy)) *a = {pass_tracking.pass_id, pass_tracking.tick};
}

void begin_tracked_pass() {
    pass_tracking.on = true;
    pass_tracking.stale = false;
    ++pass_tracking.pass_id;
    pass_tracking.tick = 0;
    pass_tracking.step = 0;
    tick_steps.assign(1, 0);
    for (uint32_t i : lines_read) line_reads[i] = 0;
    lines_read.clear();
    pending.clear();
    changed_before_read.clear();
    follow_changes();
}

bool tracked_pass_stale() {
    if (pass_tracking.stale) return true;
    for (const Pending& p : pending)
        if (step_pass[p.step] != pass_tracking.pass_id || step_tick[p.step] <= p.tick) return true;
    return false;
}

void end_tracking() {
    pass_tracking.on = false;
    follow_changes();
    pending.clear();
}

void begin_change_record() {
    first_texts.clear();
    recording_changes = true;
    follow_changes();
}

std::vector<ChangedLine> end_change_record() {
    recording_changes = false;
    follow_changes();
    // A key changed and changed back is no change; a line is changed when one of
    // its keys ends other than it began.
    std::vector<ChangedLine> out;
    Cell* from = store.cell_head;
    for (const auto& [key, was] : first_texts) {
        auto [form, multiple, line, subline] = key;
        if (!out.empty() && out.back().form == form && out.back().multiple == multiple && out.back().line == line)
            continue;
        CellKey k{form, multiple, line, subline};
        from = find_forward(from ? from : store.cell_head, k);
        bool has = cell_at_key(from, k);
        if (has != was.has_value() || (has && from->text != *was)) out.push_back({form, multiple, line});
    }
    first_texts.clear();
    return out;
}

void begin_item_totals() {
    item_totals.clear();
    keeping_totals = true;
    follow_changes();
}

void end_item_totals() {
    keeping_totals = false;
    item_totals.clear();
    follow_changes();
}

bool kept_item_total(int form, int multiple, int line, double& total) {
    if (!keeping_totals) return false;
    auto it = item_totals.find(line_of_copy(form, multiple, line));
    if (it == item_totals.end()) return false;
    total = it->second;
    return true;
}

void keep_item_total(int form, int multiple, int line, double total) {
    if (keeping_totals) item_totals[line_of_copy(form, multiple, line)] = total;
}
