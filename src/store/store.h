// The return data store: every value of the return as a text cell in one doubly
// linked list kept in ascending key order (form, multiple, line, sub-line).
// Every operation works on the key it is given, searching from the start cell it
// is given; none reads the worksheet's position or writes to the screen. A store
// reports what happened and leaves telling the preparer to its caller.
#pragma once
#include <bit>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int max_entry_length = 77;
inline constexpr int detail_total_subline = 100;

// A cell's text, 1 to 255 characters held in one place: a length byte before
// the characters and a NUL after them. Texts are kept in large blocks shared
// by all cells, or, for a return read from its file, in the file's own bytes
// where its line stood; assigning a text copies it into a block.
class CellText {
public:
    // A text in a block has this mark before its length; one in a file's bytes
    // has a key column there (a blank or a digit).
    static constexpr char pooled_mark = 1;

    CellText() = default;
    CellText(const CellText& other) { assign(other.view()); }
    CellText& operator=(const CellText& other) {
        if (this != &other) assign(other.view());
        return *this;
    }
    CellText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    ~CellText() {
        if (p_[-2] == pooled_mark) release();
    }

    // Copies the text into a block. Returns false when no memory was left (the
    // text is then empty).
    bool assign(std::string_view text) noexcept;
    // Takes characters kept elsewhere for as long as the cell lives: `chars[-1]`
    // holds their length and `chars[length]` a NUL (a client file's bytes).
    void adopt(const char* chars) noexcept {
        if (p_[-2] == pooled_mark) release();
        p_ = chars;
    }

    size_t size() const { return static_cast<unsigned char>(p_[-1]); }
    size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    const char* data() const { return p_; }
    const char* c_str() const { return p_; }
    const char* begin() const { return p_; }
    const char* end() const { return p_ + size(); }
    char operator[](size_t i) const { return p_[i]; }
    std::string_view view() const { return {p_, size()}; }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }

    friend bool operator==(const CellText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const CellText& a, const std::string& b) { return a.view() == b; }
    friend bool operator==(const CellText& a, const char* b) { return a.view() == b; }
    friend bool operator==(const CellText& a, const CellText& b) { return a.view() == b.view(); }

private:
    void release() noexcept;
    static const char empty_[3];
    const char* p_ = empty_ + 2;
};

inline std::string operator+(const std::string& a, const CellText& b) { return std::string(a).append(b.view()); }
inline std::string operator+(std::string&& a, const CellText& b) { return std::move(a.append(b.view())); }
inline std::string operator+(const char* a, const CellText& b) { return std::string(a).append(b.view()); }
inline std::ostream& operator<<(std::ostream& out, const CellText& t) { return out << t.view(); }

// One entry of the return: 32 bytes beside its text. The key's fields lie
// from the least significant up (sub-line, line, multiple, form, then two zero
// bytes), so that on a little-endian machine the eight bytes from `subline`
// read as one number in key order (cell_packed_key).
struct Cell {
    Cell* next = nullptr;
    Cell* prev = nullptr;
    CellText text;
    uint16_t subline = 0;
    uint16_t line = 0;
    uint8_t multiple = 0;
    uint8_t form = 0;
    uint16_t zero_ = 0;  // always 0: the top of the packed key

    // Cells come from blocks of many, so that a big return is not a hundred
    // thousand separate allocations when it is read or freed.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
    static void operator delete(void* p) noexcept;
    static void operator delete(void* p, const std::nothrow_t&) noexcept;
};

// The largest key fields a cell can hold.
inline constexpr int max_cell_form = 255;
inline constexpr int max_cell_multiple = 255;
inline constexpr int max_cell_line = 65535;

static_assert(sizeof(Cell) <= 32, "a cell takes at most 32 bytes beside its text");

// A cell's key as one number: form, multiple, line and sub-line from the most
// significant down, so that numbers compare as keys do.
inline uint64_t cell_packed_key(const Cell* c) {
    if constexpr (std::endian::native == std::endian::little) {
        static_assert(offsetof(Cell, line) == offsetof(Cell, subline) + 2 &&
                      offsetof(Cell, multiple) == offsetof(Cell, subline) + 4 &&
                      offsetof(Cell, form) == offsetof(Cell, subline) + 5 &&
                      offsetof(Cell, zero_) == offsetof(Cell, subline) + 6);
        uint64_t v;
        std::memcpy(&v, &c->subline, sizeof v);
        return v;
    } else {
        return uint64_t{c->form} << 40 | uint64_t{c->multiple} << 32 | uint64_t{c->line} << 16 | c->subline;
    }
}

// Keeps `bytes` (a client file read whole, whose cells' texts lie in it) until
// the return is emptied or no cell is left. Returns false when no memory was
// left for the record.
bool store_keep_bytes(std::unique_ptr<std::string> bytes) noexcept;

struct CellKey {
    int form = 0;
    int multiple = 0;
    int line = 0;
    int subline = 0;
};

struct StoreState {
    Cell* cell_head = nullptr;
    Cell* cell_tail = nullptr;
    Cell* cell_cursor = nullptr;
    Cell* form_anchor = nullptr;
    // 1 when the return differs from what was last retrieved or saved: set by every
    // store, deletion or emptying that changes a cell, cleared by the file commands.
    int changed = 0;
};

extern StoreState store;

// Where each form and copy begins: the first cell of every (form, multiple)
// present, and of every form, kept exact by every store and deletion, so that a
// search from the head starts at the copy it looks for instead of walking the
// whole return before it. Only the store's own operations link cells; code that
// links cells itself calls store_index_rebuild afterwards.
inline constexpr int index_forms = 50;
inline constexpr int index_multiples = 100;

struct StoreIndex {
    Cell* copy_first[index_forms][index_multiples] = {};
    Cell* form_first[index_forms] = {};
    // 0 when the list is not in strictly ascending key order (a store that some
    // test or repair built by hand): searches then walk from the head.
    int valid = 1;
};

extern StoreIndex store_index;

// Rebuilds the index from the list (and checks the list's order).
void store_index_rebuild();
// The index of a list in key order from the first cell of each of its copies,
// in key order.
void store_index_from_copies(const std::vector<Cell*>& copy_starts);
// The cell a search for `k` from the head may start at: every cell before it
// has a key below (k.form, k.multiple); the head when the index cannot tell.
Cell* store_index_seek(const CellKey& k);
// The first cell of the first copy after (form, multiple), or null when no cell
// comes after that copy.
Cell* first_cell_after_copy(int form, int multiple);
// The last cell before the copy (form, multiple), or null when none comes before.
Cell* last_cell_before_copy(int form, int multiple);

// Called, when set, each time a store or a deletion changes what the return holds
// at a key (a store of the text the cell already holds changes nothing), with the
// text the key held before and the one it holds now (null for no cell).
extern void (*cell_change_hook)(const CellKey& k, const std::string* old_text, const std::string_view* new_text);

// Compares a cell's key with a key: <0, 0 or >0.
int compare_key_fields(const Cell* c, const CellKey& k);
inline int compare_key(const Cell* c, const CellKey& k) {
    // A key whose fields fit a cell's compares as one number; searches make
    // these comparisons by the thousand, so they are made here, inline.
    if (static_cast<unsigned>(k.form) <= max_cell_form && static_cast<unsigned>(k.multiple) <= max_cell_multiple &&
        static_cast<unsigned>(k.line) <= max_cell_line && static_cast<unsigned>(k.subline) <= max_cell_line) {
        uint64_t packed = uint64_t(k.form) << 40 | uint64_t(k.multiple) << 32 | uint64_t(k.line) << 16 |
                          uint64_t(k.subline);
        uint64_t own = cell_packed_key(c);
        return own < packed ? -1 : (own > packed ? 1 : 0);
    }
    return compare_key_fields(c, k);
}
// 1 when the cell exists and holds the key.
inline int cell_at_key(const Cell* c, const CellKey& k) { return c && compare_key(c, k) == 0; }

// Walks forward from the start to the first cell whose key is not below `k`; the
// last cell when every cell from the start on is below it; null only for a null
// start.
Cell* find_forward(Cell* start, const CellKey& k);
// Walks back from the start while cells are not below `k` and returns the last
// of them; the start itself when it is already below the key; null only for a
// null start.
Cell* find_backward(Cell* start, const CellKey& k);
int key_greater(const Cell* a, const Cell* b);

// What a store did.
enum class StoreResult {
    stored,          // a new cell, or a new text in place of another
    unchanged,       // the key already held this text
    refused_length,  // empty or longer than max_entry_length: nothing changed
    refused_memory,  // no memory for the cell: nothing changed
};
inline bool store_refused(StoreResult r) {
    return r == StoreResult::refused_length || r == StoreResult::refused_memory;
}

// Stores the text at `k`, placed beside `at`: the result of a search for the key
// (a cell that does not neighbour the key's place is searched again from the
// head; null searches from the head). The new cell becomes cell_cursor, and
// form_anchor (and `*anchor`, a caller's own anchor, when given) follow the
// store's rules for the first cell of a copy. A refused text leaves the cell that
// was there untouched.
StoreResult cell_store(const CellKey& k, std::string_view text, Cell* at, Cell** anchor = nullptr);
// Deletes the cell at `k`, found from `at` (the cell itself when the caller has
// it; null searches from the head). cell_cursor moves to a neighbour, and
// form_anchor (and `*anchor` when given) off the cell. Returns 1 when a cell was
// deleted, 0 when the key held none.
int cell_delete(const CellKey& k, Cell* at, Cell** anchor = nullptr);
// Frees every cell and empties the store (the change flag is set when it held any).
void store_free_cells();
void store_reset();
// The start choice for searches of a copy: the first cell not below `k` (the
// copy's first key, (form, multiple, 1, 1)), searched from `anchor` (an earlier
// anchor or null) forward, back, or from the head by the halving rule.
Cell* find_anchor(Cell* anchor, const CellKey& k);
// Number of cells (for the status screen and tests).
int cell_count();

// The return set aside while an exact copy of it stands in its place, so that a
// command can compute on the copy only to look at the result: the cells of the
// return itself are never touched, and putting it back frees the copy.
struct StoreAside {
    StoreState state;
    std::unique_ptr<StoreIndex> index;
    bool active = false;
};
// Puts a copy of the return in its place (cursor and anchor on the copy's cells
// that match theirs). Returns 1, or 0 when memory ran out (nothing changed).
int store_set_aside(StoreAside& aside);
// Frees the copy and puts the return back as it was, with its unsaved-change flag.
void store_put_back(StoreAside& aside);
