#include "store/store.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>


StoreState store;

// Under AddressSanitizer every cell is allocated alone, so that a cell used
// after it was freed is caught.
#if defined(__SANITIZE_ADDRESS__)
#define LEDGRA_CELL_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEDGRA_CELL_POOL 0
#endif
#endif
#ifndef LEDGRA_CELL_POOL
#define LEDGRA_CELL_POOL 1
#endif

namespace {

// Cells alive, and the client files' bytes that their texts may lie in: the
// bytes go when the last cell does.
size_t live_cells = 0;
// Returns set aside: their cells may lie in kept bytes while the store is emptied.
int returns_aside = 0;

std::vector<std::unique_ptr<std::string>>& kept_bytes() {
    static std::vector<std::unique_ptr<std::string>> bytes = [] {
        std::vector<std::unique_ptr<std::string>> v;
        // Room kept from return to return, so that keeping a file's bytes right
        // after the old return was emptied takes no allocation.
        v.reserve(8);
        return v;
    }();
    return bytes;
}

void cell_born() noexcept { ++live_cells; }

void cell_gone() noexcept {
    if (live_cells > 0 && --live_cells == 0) kept_bytes().clear();
}

// A text's place: a mark (1), its length, its characters and a NUL, in slots of
// whole multiples of 8 bytes.
size_t text_slot(size_t length) { return (length + 3 + 7) / 8 * 8; }

// A new block of `count` items, kept in `blocks` for freeing; null when either
// the block or its place in the list cannot be had.
template <class T>
T* new_block(std::vector<T*>& blocks, size_t count) {
    T* block = static_cast<T*>(::operator new(sizeof(T) * count, std::nothrow));
    if (!block) return nullptr;
    try {
        blocks.push_back(block);
    } catch (...) {
        ::operator delete(block);
        return nullptr;
    }
    return block;
}

}  // namespace

#if LEDGRA_CELL_POOL
namespace {

// The cell allocator: blocks of cells with a list of free places. A block
// lives until every cell of the return is freed, when all go back at once.
struct CellPool {
    union Slot {
        Slot* next_free;
        alignas(Cell) unsigned char bytes[sizeof(Cell)];
    };
    static constexpr size_t block_cells = 4096;
    std::vector<Slot*> blocks;
    Slot* free_list = nullptr;
    size_t in_use = 0;

    // The newest block is handed out in order; places given back are taken first.
    Slot* next = nullptr;
    Slot* end = nullptr;

    void* take() noexcept {
        Slot* s = free_list;
        if (s) {
            free_list = s->next_free;
        } else {
            if (next == end) {
                Slot* block = new_block(blocks, block_cells);
                if (!block) return nullptr;
                next = block;
                end = block + block_cells;
            }
            s = next++;
        }
        ++in_use;
        return s;
    }

    void give(void* p) noexcept {
        if (!p) return;
        Slot* s = static_cast<Slot*>(p);
        s->next_free = free_list;
        free_list = s;
        if (--in_use == 0) release();
    }

    void release() noexcept {
        for (Slot* b : blocks) ::operator delete(b);
        blocks.clear();
        free_list = nullptr;
        next = end = nullptr;
    }

    ~CellPool() { if (in_use == 0) release(); }
};

CellPool& cell_pool() {
    static CellPool pool;
    return pool;
}

// The text allocator: slots cut from large blocks, with a list of free slots for
// each size. The blocks go back when no text is left in them.
struct TextPool {
    static constexpr size_t block_bytes = size_t{1} << 16;
    static constexpr size_t classes = 264 / 8 + 1;
    std::vector<char*> blocks;
    char* free_lists[classes] = {};
    char* next = nullptr;
    char* end = nullptr;
    size_t in_use = 0;

    char* take(size_t slot) noexcept {
        char*& list = free_lists[slot / 8];
        char* s = list;
        if (s) {
            std::memcpy(&list, s, sizeof list);
        } else {
            if (static_cast<size_t>(end - next) < slot) {
                char* block = new_block(blocks, block_bytes);
                if (!block) return nullptr;
                next = block;
                end = block + block_bytes;
            }
            s = next;
            next += slot;
        }
        ++in_use;
        return s;
    }

    void give(char* s, size_t slot) noexcept {
        char*& list = free_lists[slot / 8];
        std::memcpy(s, &list, sizeof list);
        list = s;
        if (--in_use == 0) release();
    }

    void release() noexcept {
        for (char* b : blocks) ::operator delete(b);
        blocks.clear();
        for (char*& l : free_lists) l = nullptr;
        next = end = nullptr;
    }

    ~TextPool() { if (in_use == 0) release(); }
};

TextPool& text_pool() {
    static TextPool pool;
    return pool;
}

char* take_text_slot(size_t slot) noexcept { return text_pool().take(slot); }

// Frees a whole list of cells, each place straight back to the pool, in the
// list's order, so that the next cells taken lie in that order again.
void free_cells_from(Cell* c) noexcept {
    CellPool& pool = cell_pool();
    size_t count = 0;
    CellPool::Slot* first = nullptr;
    CellPool::Slot* last = nullptr;
    while (c) {
        Cell* next = c->next;
        c->~Cell();
        auto* slot = reinterpret_cast<CellPool::Slot*>(c);
        if (last) last->next_free = slot;
        else first = slot;
        last = slot;
        ++count;
        c = next;
    }
    if (count == 0) return;
    last->next_free = pool.free_list;
    pool.free_list = first;
    pool.in_use -= count;
    live_cells -= count;
    if (pool.in_use == 0) pool.release();
    if (live_cells == 0) kept_bytes().clear();
}
void give_text_slot(char* s, size_t slot) noexcept { text_pool().give(s, slot); }

}  // namespace

void* Cell::operator new(std::size_t size) {
    if (size != sizeof(Cell)) return ::operator new(size);
    if (void* p = cell_pool().take()) {
        cell_born();
        return p;
    }
    throw std::bad_alloc();
}

void* Cell::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (size != sizeof(Cell)) return ::operator new(size, std::nothrow);
    void* p = cell_pool().take();
    if (p) cell_born();
    return p;
}

void Cell::operator delete(void* p) noexcept {
    if (!p) return;
    cell_pool().give(p);
    cell_gone();
}
void Cell::operator delete(void* p, const std::nothrow_t&) noexcept { Cell::operator delete(p); }
#else
namespace {
// Under AddressSanitizer every text is allocated alone too.
char* take_text_slot(size_t slot) noexcept { return new (std::nothrow) char[slot]; }
void give_text_slot(char* s, size_t) noexcept { delete[] s; }

void free_cells_from(Cell* c) noexcept {
    while (c) {
        Cell* next = c->next;
        delete c;
        c = next;
    }
}
}  // namespace

void* Cell::operator new(std::size_t size) {
    void* p = ::operator new(size);
    cell_born();
    return p;
}
void* Cell::operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* p = ::operator new(size, std::nothrow);
    if (p) cell_born();
    return p;
}
void Cell::operator delete(void* p) noexcept {
    if (!p) return;
    ::operator delete(p);
    cell_gone();
}
void Cell::operator delete(void* p, const std::nothrow_t&) noexcept { Cell::operator delete(p); }
#endif

const char CellText::empty_[3] = {0, 0, 0};

bool CellText::assign(std::string_view text) noexcept {
    if (text.empty() || text.size() > 255) {
        release();
        p_ = empty_ + 2;
        return text.empty();
    }
    char* s = take_text_slot(text_slot(text.size()));
    if (!s) {
        release();
        p_ = empty_ + 2;
        return false;
    }
    s[0] = pooled_mark;
    s[1] = static_cast<char>(static_cast<unsigned char>(text.size()));
    std::memcpy(s + 2, text.data(), text.size());
    s[2 + text.size()] = 0;
    release();
    p_ = s + 2;
    return true;
}

void CellText::release() noexcept {
    if (p_[-2] == pooled_mark) give_text_slot(const_cast<char*>(p_ - 2), text_slot(size()));
    p_ = empty_ + 2;
}

bool store_keep_bytes(std::unique_ptr<std::string> bytes) noexcept {
    try {
        kept_bytes().push_back(std::move(bytes));
    } catch (...) {
        return false;
    }
    return true;
}

StoreIndex store_index;
void (*cell_change_hook)(const CellKey& k, const std::string* old_text, const std::string_view* new_text) = nullptr;

namespace {

int compare(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

namespace {

// A key as a packed key when its fields fit a cell's (false for one that
// cannot be a cell's key, such as a line below 0).
bool pack_key(const CellKey& k, uint64_t& packed) {
    if (k.form < 0 || k.form > max_cell_form || k.multiple < 0 || k.multiple > max_cell_multiple ||
        k.line < 0 || k.line > max_cell_line || k.subline < 0 || k.subline > max_cell_line)
        return false;
    packed = uint64_t(k.form) << 40 | uint64_t(k.multiple) << 32 | uint64_t(k.line) << 16 | uint64_t(k.subline);
    return true;
}

}  // namespace

int compare_key_fields(const Cell* c, const CellKey& k) {
    if (int r = compare(c->form, k.form)) return r;
    if (int r = compare(c->multiple, k.multiple)) return r;
    if (int r = compare(c->line, k.line)) return r;
    return compare(c->subline, k.subline);
}

namespace {

bool indexable(const Cell* c) {
    return c->form < index_forms && c->multiple < index_multiples;
}

bool same_copy(const Cell* a, const Cell* b) { return a->form == b->form && a->multiple == b->multiple; }

// Where each line of a few copies begins and ends, kept for the copies whose
// long walks were cut short (Form 1040's detail columns lie between its lines
// and the lines after them), and kept exact by every store and deletion. The
// copies of the whole list go whenever the list is replaced or its index made
// again.
struct LineSpan {
    Cell* first = nullptr;
    Cell* last = nullptr;
};
struct CopyLines {
    int form = -1;
    int multiple = -1;
    unsigned used = 0;
    std::vector<LineSpan> lines;  // by line number
};
constexpr int line_copies = 4;
CopyLines copy_lines[line_copies];
unsigned line_clock = 0;

void forget_lines() {
    for (CopyLines& c : copy_lines) c.form = -1;
}

CopyLines* lines_of(int form, int multiple) {
    for (CopyLines& c : copy_lines)
        if (c.form == form && c.multiple == multiple) return &c;
    return nullptr;
}

// The spans of a copy, made from a walk of it when it has none yet; null when
// no memory was left for them.
CopyLines* copy_lines_for(int form, int multiple) {
    if (CopyLines* c = lines_of(form, multiple)) {
        c->used = ++line_clock;
        return c;
    }
    CopyLines* slot = &copy_lines[0];
    for (CopyLines& c : copy_lines)
        if (c.used < slot->used) slot = &c;
    slot->form = -1;
    try {
        slot->lines.assign(64, LineSpan{});
        for (Cell* c = store_index.copy_first[form][multiple]; c && c->form == form && c->multiple == multiple;
             c = c->next) {
            if (c->line >= slot->lines.size()) slot->lines.resize(size_t{c->line} + 64);
            LineSpan& span = slot->lines[c->line];
            if (!span.first) span.first = c;
            span.last = c;
        }
    } catch (...) {
        return nullptr;
    }
    slot->form = form;
    slot->multiple = multiple;
    slot->used = ++line_clock;
    return slot;
}

// A new cell in the list, for the spans of its copy.
void lines_insert(Cell* n) {
    CopyLines* c = lines_of(n->form, n->multiple);
    if (!c) return;
    if (n->line >= c->lines.size()) {
        try {
            c->lines.resize(size_t{n->line} + 64);
        } catch (...) {
            c->form = -1;
            return;
        }
    }
    LineSpan& span = c->lines[n->line];
    if (!span.first || key_greater(span.first, n)) span.first = n;
    if (!span.last || key_greater(n, span.last)) span.last = n;
}

// A cell about to leave the list, for the spans of its copy.
void lines_remove(Cell* c) {
    CopyLines* lines = lines_of(c->form, c->multiple);
    if (!lines || c->line >= lines->lines.size()) return;
    LineSpan& span = lines->lines[c->line];
    auto same_line = [c](const Cell* o) {
        return o && o->form == c->form && o->multiple == c->multiple && o->line == c->line;
    };
    if (span.first == c) span.first = same_line(c->next) ? c->next : nullptr;
    if (span.last == c) span.last = same_line(c->prev) ? c->prev : nullptr;
}

// The cell a walk forward from `c` (a cell of the key's copy, below the key)
// ends on, from the spans of the copy; null when there are none.
Cell* walk_by_lines(Cell* c, const CellKey& k, uint64_t packed) {
    CopyLines* lines = copy_lines_for(k.form, k.multiple);
    if (!lines) return nullptr;
    const std::vector<LineSpan>& spans = lines->lines;
    if (static_cast<size_t>(k.line) < spans.size() && spans[static_cast<size_t>(k.line)].first) {
        const LineSpan& span = spans[static_cast<size_t>(k.line)];
        // Every cell before the line's first is of an earlier line, below the key.
        if (cell_packed_key(span.first) >= packed) return span.first;
        if (cell_packed_key(span.last) < packed) return span.last->next ? span.last->next : span.last;
        Cell* at = span.first;
        while (cell_packed_key(at) < packed) at = at->next;
        return at;
    }
    // No cell at the key's line: the walk ends on the first cell after the last
    // line below it that has cells (c's own line at the least).
    if (k.line <= c->line || spans.empty()) return nullptr;
    for (size_t line = std::min(static_cast<size_t>(k.line) - 1, spans.size() - 1);; --line) {
        if (Cell* last = spans[line].last) return last->next ? last->next : last;
        if (line <= c->line) return nullptr;
    }
}

// A new cell in the list: it may be the first of its copy or of its form.
void index_insert(Cell* n) {
    if (!store_index.valid || !indexable(n)) return;
    lines_insert(n);
    Cell*& copy = store_index.copy_first[n->form][n->multiple];
    if (!copy || key_greater(copy, n)) copy = n;
    Cell*& form = store_index.form_first[n->form];
    if (!form || key_greater(form, n)) form = n;
}

// A cell about to leave the list: its copy and form begin at the next cell, when
// that one is still of the same copy or form.
void index_remove(Cell* c) {
    if (!store_index.valid || !indexable(c)) return;
    lines_remove(c);
    Cell*& copy = store_index.copy_first[c->form][c->multiple];
    if (copy == c) copy = c->next && same_copy(c->next, c) ? c->next : nullptr;
    Cell*& form = store_index.form_first[c->form];
    if (form == c) form = c->next && c->next->form == c->form ? c->next : nullptr;
}

}  // namespace

void store_index_rebuild() {
    forget_lines();
    store_index = StoreIndex{};
    for (Cell* c = store.cell_head; c; c = c->next) {
        if (!indexable(c) || (c->prev && !key_greater(c, c->prev))) {
            store_index = StoreIndex{};
            store_index.valid = 0;
            return;
        }
        if (!store_index.copy_first[c->form][c->multiple]) store_index.copy_first[c->form][c->multiple] = c;
        if (!store_index.form_first[c->form]) store_index.form_first[c->form] = c;
    }
}

void store_index_from_copies(const std::vector<Cell*>& copy_starts) {
    forget_lines();
    store_index = StoreIndex{};
    for (Cell* c : copy_starts) {
        if (!indexable(c)) {
            store_index_rebuild();
            return;
        }
        store_index.copy_first[c->form][c->multiple] = c;
        if (!store_index.form_first[c->form]) store_index.form_first[c->form] = c;
    }
}

Cell* store_index_seek(const CellKey& k) {
    Cell* head = store.cell_head;
    if (!head || !store_index.valid || k.form < 0 || k.form >= index_forms || k.multiple < 0 ||
        k.multiple >= index_multiples)
        return head;
    Cell* found = nullptr;
    if (store_index.form_first[k.form]) {
        for (int m = k.multiple; m < index_multiples && !found; ++m) found = store_index.copy_first[k.form][m];
    }
    for (int f = k.form + 1; f < index_forms && !found; ++f) found = store_index.form_first[f];
    // The cell found begins the first copy at or after the one sought, so every
    // cell before it is of an earlier copy; the check keeps a search exact even
    // if a list was linked without the index.
    CellKey copy_start{k.form, k.multiple, 0, 0};
    if (!found) {
        Cell* tail = store.cell_tail;
        return tail && compare_key(tail, copy_start) < 0 ? tail : head;
    }
    if (found->prev && compare_key(found->prev, copy_start) >= 0) return head;
    return found;
}

Cell* first_cell_after_copy(int form, int multiple) {
    CellKey next = multiple + 1 < index_multiples ? CellKey{form, multiple + 1, 0, 0} : CellKey{form + 1, 0, 0, 0};
    Cell* c = store.cell_head;
    if (store_index.valid && next.form < index_forms) c = store_index_seek(next);
    else if (store_index.valid) c = store.cell_tail;
    while (c && compare_key(c, next) < 0) c = c->next;
    return c;
}

Cell* last_cell_before_copy(int form, int multiple) {
    CellKey first{form, multiple, 0, 0};
    Cell* c = store.cell_head;
    if (store_index.valid) c = store_index_seek(first);
    if (!c) return nullptr;
    // c is the first cell at or after the copy, or the last cell of the return
    // when every cell comes before it (or the head, when the index cannot tell).
    while (c->next && compare_key(c->next, first) < 0) c = c->next;
    if (compare_key(c, first) < 0) return c;
    return c->prev;
}

Cell* find_forward(Cell* start, const CellKey& k) {
    if (!start) return nullptr;
    // From the head, or from a cell of an earlier copy, the index gives the start
    // of the copy (or the last cell when every cell comes before it): the same
    // cell the walk would reach, without passing over the copies between.
    if (start == store.cell_head) {
        start = store_index_seek(k);
    } else if (store_index.valid && compare_key(start, CellKey{k.form, k.multiple, 0, 0}) < 0) {
        // The index answers the head when it cannot tell; the walk then starts
        // where it was asked to.
        Cell* s = store_index_seek(k);
        if (s != store.cell_head) start = s;
    }
    Cell* c = start;
    uint64_t packed;
    if (pack_key(k, packed)) {
        // In a list in key order the walk passes the cell of the last search or
        // change when it lies between the start and the key: from there it ends
        // on the same cell.
        // When that cell lies beyond the key, the cell sought is between the two:
        // the walk forward from the start and one back from that cell go in
        // turn, and the first to arrive gives it.
        Cell* cursor = store.cell_cursor;
        if (store_index.valid && cursor && cell_packed_key(cursor) > cell_packed_key(c)) {
            if (cell_packed_key(cursor) < packed) {
                c = cursor;
            } else {
                for (Cell* back = cursor;; back = back->prev, c = c->next) {
                    if (cell_packed_key(c) >= packed) return c;
                    if (!back->prev || cell_packed_key(back->prev) < packed) return back;
                }
            }
        }
        // A walk that goes on within the key's copy is finished from where its
        // lines lie: at once when they are known, and after a long walk, which
        // pays for finding them, otherwise.
        for (int steps = 0; cell_packed_key(c) < packed && c->next; c = c->next) {
            ++steps;
            if ((steps == 16 || steps == 256) && store_index.valid && c->form == k.form &&
                c->multiple == k.multiple && indexable(c) && (steps == 256 || lines_of(k.form, k.multiple))) {
                if (Cell* end = walk_by_lines(c, k, packed)) return end;
            }
        }
        return c;
    }
    while (compare_key(c, k) < 0 && c->next) c = c->next;
    return c;
}

Cell* find_backward(Cell* start, const CellKey& k) {
    if (!start) return nullptr;
    Cell* c = start;
    if (compare_key(c, k) < 0) return c;
    // From a later copy the walk back would pass over every copy between; in a
    // list in key order it ends on the first cell at or after the key, which the
    // index finds from the head.
    if (store_index.valid && compare_key(c, CellKey{k.form, k.multiple + 1, 0, 0}) >= 0)
        return find_forward(store.cell_head, k);
    while (c->prev && compare_key(c->prev, k) >= 0) c = c->prev;
    return c;
}

int key_greater(const Cell* a, const Cell* b) {
    if (!a || !b) return 0;
    return cell_packed_key(a) > cell_packed_key(b) ? 1 : 0;
}

namespace {

// The anchors a change keeps on live cells: the store's own and a caller's.
template <typename Move>
void move_anchors(Cell** anchor, Move move) {
    move(store.form_anchor);
    if (anchor && anchor != &store.form_anchor) move(*anchor);
}

// Unlinks and frees c; its text goes to `old_text` when given. cell_cursor moves
// to a neighbour and the anchors off c.
void unlink_cell(Cell* c, Cell** anchor, std::string* old_text) {
    index_remove(c);
    if (!c->prev && !c->next) {
        store.cell_head = store.cell_tail = store.cell_cursor = nullptr;
        move_anchors(anchor, [](Cell*& a) { a = nullptr; });
    } else if (!c->prev) {
        c->next->prev = nullptr;
        store.cell_head = c->next;
        store.cell_cursor = c->next;
        move_anchors(anchor, [c](Cell*& a) { a = c->next; });
    } else if (!c->next) {
        c->prev->next = nullptr;
        store.cell_tail = c->prev;
        store.cell_cursor = c->prev;
        move_anchors(anchor, [c](Cell*& a) { if (a == c) a = c->prev; });
    } else {
        c->prev->next = c->next;
        c->next->prev = c->prev;
        store.cell_cursor = c->next;
        move_anchors(anchor, [c](Cell*& a) { if (a == c) a = c->next; });
    }
    if (old_text) *old_text = std::move(c->text);
    delete c;
}

}  // namespace

int cell_delete(const CellKey& k, Cell* at, Cell** anchor) {
    Cell* c = at;
    if (!cell_at_key(c, k)) {
        c = find_forward(at ? at : store.cell_head, k);
        if (c && c->prev && compare_key(c->prev, k) >= 0) c = find_backward(c, k);
    }
    if (!cell_at_key(c, k)) return 0;
    std::string old_text;
    unlink_cell(c, anchor, &old_text);
    store.changed = 1;
    if (cell_change_hook) cell_change_hook(k, &old_text, nullptr);
    return 1;
}

StoreResult cell_store(const CellKey& k, std::string_view text, Cell* at, Cell** anchor) {
    // The text is checked and the new cell allocated before the old one goes, so a
    // refused entry never loses the value that was there.
    if (text.empty() || text.size() > static_cast<size_t>(max_entry_length)) return StoreResult::refused_length;
    // A key that a cell cannot hold is never made by the program (forms, copies
    // and lines are all far below these limits).
    if (k.form < 0 || k.form > max_cell_form || k.multiple < 0 || k.multiple > max_cell_multiple || k.line < 0 ||
        k.line > max_cell_line || k.subline < 0 || k.subline > max_cell_line)
        return StoreResult::refused_length;
    Cell* c = at ? at : find_forward(store.cell_head, k);
    if (cell_at_key(c, k) && std::string_view(c->text) == text && (!c->prev || key_greater(c, c->prev)) &&
        (!c->next || key_greater(c->next, c))) {
        // The same text again, on a cell in its place: the cell stays, and the
        // cursor and the anchors go where taking it out and putting it back
        // would leave them.
        if (!c->prev) move_anchors(anchor, [c](Cell*& a) { a = c; });
        else if (!c->next) move_anchors(anchor, [c](Cell*& a) { if (a == c) a = c->prev; });
        else move_anchors(anchor, [c](Cell*& a) { if (a == c->next) a = c; });
        store.cell_cursor = c;
        return StoreResult::unchanged;
    }
    Cell* n = new (std::nothrow) Cell;
    if (!n) return StoreResult::refused_memory;
    if (!n->text.assign(text)) {
        delete n;
        return StoreResult::refused_memory;
    }
    n->form = k.form;
    n->multiple = k.multiple;
    n->line = k.line;
    n->subline = k.subline;

    // A text stored over the same text is no change to the return (a computation
    // that finds every line as it was leaves the return unchanged).
    std::string old_text;
    bool replaced = false;
    if (cell_at_key(c, k)) {
        unlink_cell(c, anchor, &old_text);
        replaced = true;
        c = store.cell_cursor;
    }
    bool before = key_greater(c, n) == 1;
    // A place that was not found for this key would break the key order; such a
    // caller's cell is placed by a search from the head instead.
    if (c && ((before && c->prev && !key_greater(n, c->prev)) ||
              (!before && c->next && !key_greater(c->next, n)))) {
        c = find_forward(store.cell_head, k);
        if (cell_at_key(c, k)) {
            unlink_cell(c, anchor, &old_text);
            replaced = true;
            c = store.cell_cursor;
        }
        before = key_greater(c, n) == 1;
    }
    if (!c) {
        store.cell_head = store.cell_tail = n;
        move_anchors(anchor, [n](Cell*& a) { a = n; });
    } else if (before) {
        n->next = c;
        n->prev = c->prev;
        if (c->prev) c->prev->next = n;
        else store.cell_head = n;
        c->prev = n;
        move_anchors(anchor, [n, c](Cell*& a) { if (store.cell_head == n || a == c) a = n; });
    } else {
        n->prev = c;
        n->next = c->next;
        if (c->next) c->next->prev = n;
        else store.cell_tail = n;
        c->next = n;
        if (c == store.cell_head && n->next) {
            Cell* first = find_forward(store.cell_head, k);
            move_anchors(anchor, [first](Cell*& a) { a = first; });
        }
    }
    index_insert(n);
    store.cell_cursor = n;
    if (!replaced || old_text != n->text) {
        store.changed = 1;
        if (cell_change_hook) {
            std::string_view now = n->text.view();
            cell_change_hook(k, replaced ? &old_text : nullptr, &now);
        }
        return StoreResult::stored;
    }
    return StoreResult::unchanged;
}

void store_free_cells() {
    int changed = store.changed || store.cell_head != nullptr;
    free_cells_from(store.cell_head);
    store_reset();
    // The bytes of the files the return was read from go with it (not while a
    // return set aside may still lie in them).
    if (!returns_aside) kept_bytes().clear();
    store.changed = changed;
}

void store_reset() {
    store = StoreState{};
    forget_lines();
    store_index = StoreIndex{};
}

Cell* find_anchor(Cell* anchor, const CellKey& k) {
    // In a list in key order every start choice below ends on the first cell at
    // or after the copy's first key; the index finds it without a walk.
    if (store_index.valid || !anchor) return find_forward(store.cell_head, k);
    // Forward only from an anchor at or before the key: an anchor on a later cell
    // of the same form and multiple (left there by a visit to a form without
    // cells) is searched back from.
    if (compare_key(anchor, k) <= 0) return find_forward(anchor, k);
    if (k.form > anchor->form / 2) return find_backward(anchor, k);
    return find_forward(store.cell_head, k);
}

int cell_count() {
    int n = 0;
    for (Cell* c = store.cell_head; c; c = c->next) ++n;
    return n;
}

int store_set_aside(StoreAside& aside) {
    auto index = std::unique_ptr<StoreIndex>(new (std::nothrow) StoreIndex(store_index));
    if (!index) return 0;
    Cell* head = nullptr;
    Cell* tail = nullptr;
    Cell* cursor = nullptr;
    Cell* anchor = nullptr;
    for (Cell* c = store.cell_head; c; c = c->next) {
        Cell* n = new (std::nothrow) Cell;
        if (!n || !n->text.assign(c->text.view())) {
            delete n;
            while (head) {
                Cell* next = head->next;
                delete head;
                head = next;
            }
            return 0;
        }
        n->form = c->form;
        n->multiple = c->multiple;
        n->line = c->line;
        n->subline = c->subline;
        n->prev = tail;
        if (tail) tail->next = n;
        else head = n;
        tail = n;
        if (c == store.cell_cursor) cursor = n;
        if (c == store.form_anchor) anchor = n;
    }
    aside.state = store;
    aside.index = std::move(index);
    aside.active = true;
    ++returns_aside;
    store.cell_head = head;
    store.cell_tail = tail;
    store.cell_cursor = cursor;
    store.form_anchor = anchor;
    store_index_rebuild();
    return 1;
}

void store_put_back(StoreAside& aside) {
    if (!aside.active) return;
    Cell* c = store.cell_head;
    while (c) {
        Cell* n = c->next;
        delete c;
        c = n;
    }
    store = aside.state;
    forget_lines();
    store_index = *aside.index;
    aside.index.reset();
    aside.active = false;
    --returns_aside;
}
