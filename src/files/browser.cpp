// The directory browser over the real directory.
#include "files/browser.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <string>
#include <vector>

#include "entry/editor.h"
#include "files/directory.h"
#include "forms/busy.h"
#include "forms/paint.h"
#include "platform/keys.h"
#include "screen/fields.h"
#include "screen/keyboard_input.h"
#include "screen/video_text.h"
#include "settings/settings.h"
#include "store/messages.h"

namespace {

constexpr uint8_t attr_directory = 0x10;
constexpr uint8_t mark_char = 0xAF;
constexpr int window_width = 38;
constexpr int max_rows = 20;

struct Entry {
    uint8_t attribute = 0;
    unsigned time = 0;
    unsigned date = 0;
    long long size = 0;
    uint8_t mark = ' ';
    std::string name;  // before the first "."; a directory's whole name
    std::string ext;   // after the first "."
};

struct Browser {
    std::vector<Entry> entries;
    int current = 1;  // 1..n
    int top = 0;      // entries above the window
    int bottom = 24;  // the legend's row
    int order = 0;    // 0 name, 1 date, 2 extension
};

Browser br;

int count() { return static_cast<int>(br.entries.size()); }

bool match_part(const char* p, const char* s) {
    for (;; ++p) {
        if (*p == 0) return *s == 0;
        if (*p == '*') {
            for (const char* t = s;; ++t) {
                if (match_part(p + 1, t)) return true;
                if (*t == 0) return false;
            }
        }
        if (*p == '?') {
            // One character, or none at the end of the name.
            if (*s == 0) continue;
            ++s;
            continue;
        }
        if (std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*s)))
            return false;
        ++s;
    }
}

void split_name(const std::string& full, std::string& name, std::string& ext) {
    size_t dot = full.find('.');
    if (dot == std::string::npos || full == "." || full == "..") {
        name = full;
        ext.clear();
    } else {
        name = full.substr(0, dot);
        ext = full.substr(dot + 1);
    }
}

void read_entries(const std::string& pattern) {
    br.entries.clear();
    DIR* d = opendir(".");
    if (!d) return;
    bool root = working_directory() == "/";
    while (dirent* e = readdir(d)) {
        std::string full = e->d_name;
        bool dot_entry = full == "." || full == "..";
        if (full[0] == '.' && (!dot_entry || root)) continue;  // hidden files stay hidden
        struct stat st;
        if (stat(full.c_str(), &st) != 0) continue;
        bool dir = S_ISDIR(st.st_mode);
        if (!wildcard_match(pattern, full)) continue;
        Entry en;
        en.attribute = dir ? attr_directory : 0x20;
        en.date = dos_date_of(st.st_mtime);
        en.time = dos_time_of(st.st_mtime);
        en.size = dir ? 0 : st.st_size;
        // A directory keeps its whole name: it is entered by it.
        if (dir) en.name = full;
        else split_name(full, en.name, en.ext);
        br.entries.push_back(en);
    }
    closedir(d);
}

void sort_entries() {
    auto by_name = [](const Entry& a, const Entry& b) {
        return a.name != b.name ? a.name < b.name : a.ext < b.ext;
    };
    auto by_ext = [](const Entry& a, const Entry& b) {
        return a.ext != b.ext ? a.ext < b.ext : a.name < b.name;
    };
    auto by_date = [](const Entry& a, const Entry& b) {
        return a.date != b.date ? a.date > b.date : a.time > b.time;
    };
    if (br.order == 0) std::stable_sort(br.entries.begin(), br.entries.end(), by_name);
    else if (br.order == 1) std::stable_sort(br.entries.begin(), br.entries.end(), by_date);
    else std::stable_sort(br.entries.begin(), br.entries.end(), by_ext);
}

int screen_row_of(int number) { return 4 + number - br.top - 1; }

void draw_entry(int number, int attr) {
    int row = screen_row_of(number);
    if (row < 4 || row >= br.bottom) return;
    set_cursor(0, row);
    if (number < 1 || number > count()) {
        put_blanks(window_width, attr);
        return;
    }
    const Entry& e = br.entries[number - 1];
    put_left(std::string(1, static_cast<char>(e.mark)) + e.name, attr, 10);
    if (e.attribute & attr_directory) {
        put_text("<DIR>", attr);
        put_right(std::to_string(e.size), attr, 6);
    } else {
        put_right(e.ext, attr, 3);
        put_right(std::to_string(e.size), attr, 8);
    }
    put_blanks(2, attr);
    put_date_time(e.date, e.time, attr);
}

int normal_attr(int number) {
    if (number >= 1 && number <= count() && br.entries[number - 1].mark == mark_char)
        return colour(slot_marked);
    return colour(slot_data);
}

void draw_window() {
    for (int k = br.top + 1; k <= br.top + max_rows; ++k)
        if (screen_row_of(k) < br.bottom) draw_entry(k, normal_attr(k));
}

void draw_frame(const std::string& pattern) {
    draw_vline(window_width, 3, br.bottom - 2, colour(slot_data));
    std::string wd = working_directory();
    if (wd.empty() || wd.back() != '/') wd += "/";
    set_cursor(0, 2);
    clear_to_eol(colour(slot_data));
    put_text("Directory of ", colour(slot_entry));
    put_text(wd, colour(slot_data));
    put_text(pattern, colour(slot_entry));
    set_cursor(0, 3);
    put_text(" Name ", colour(slot_data_hi));
    put_right(std::to_string(count()), colour(slot_data_hi), 3);
    put_text(" Ext    Size     Day     Time", colour(slot_data_hi));
    set_cursor(0, br.bottom);
    put_text(" ", colour(slot_data_hi));
    const char* legend[5][2] = {{"6", " Mark  "}, {"7", " Un  "}, {"8", " Name  "}, {"9", " Ext  "},
                                {"0", " Date  "}};
    for (auto& l : legend) {
        put_text(l[0], colour(slot_data));
        put_text(l[1], colour(slot_data_hi));
    }
}

void show_from_start() {
    br.current = 1;
    br.top = 0;
    draw_window();
}

void move(int key_scan) {
    int n = count(), c = br.current, t = br.top;
    switch (key_scan) {
    case scan_up:
        if (c > 1) {
            --c;
            if (c <= t) {
                t = c - 1;
                scroll_window_down(0, 4, window_width - 1, br.bottom - 1, 1, colour(slot_data));
            }
        }
        break;
    case scan_down:
        if (c < n) {
            ++c;
            if (c - max_rows > t) {
                t = c - max_rows;
                scroll_window_up(0, 4, window_width - 1, br.bottom - 1, 1, colour(slot_data));
            }
        }
        break;
    case scan_home: c = t + 1; break;
    case scan_end: c = std::min(t + max_rows, n); break;
    case scan_pgup:
        c = std::max(c - max_rows, 1);
        t = std::max(t - max_rows, 0);
        break;
    case scan_pgdn:
        c = std::min(c + max_rows, n);
        t = std::max(0, std::min(t + max_rows, n - max_rows));
        break;
    case scan_ctrl_home:
        c = 1;
        t = 0;
        break;
    case scan_ctrl_end:
        c = n;
        if (t < n - max_rows) t = n - max_rows;
        break;
    default: return;
    }
    // The current entry always stays inside the window.
    if (c <= t) t = c - 1;
    if (c > t + max_rows) t = c - max_rows;
    bool redraw = t != br.top && key_scan != scan_up && key_scan != scan_down;
    br.current = c;
    br.top = t;
    if (redraw) draw_window();
    else if (key_scan == scan_up || key_scan == scan_down) draw_entry(c, normal_attr(c));
}

}  // namespace

int wildcard_match(const std::string& pattern, const std::string& name) {
    std::string pn, pe, nn, ne;
    size_t pd = pattern.find('.');
    pn = pattern.substr(0, pd);
    pe = pd == std::string::npos ? "" : pattern.substr(pd + 1);
    split_name(name, nn, ne);
    return match_part(pn.c_str(), nn.c_str()) && match_part(pe.c_str(), ne.c_str()) ? 1 : 0;
}

unsigned dos_date_of(long long unix_time) {
    std::time_t t = static_cast<std::time_t>(unix_time);
    std::tm tm{};
    localtime_r(&t, &tm);
    int year = std::clamp(tm.tm_year + 1900, 1980, 2107);
    return static_cast<unsigned>((year - 1980) * 512 + (tm.tm_mon + 1) * 32 + tm.tm_mday);
}

unsigned dos_time_of(long long unix_time) {
    std::time_t t = static_cast<std::time_t>(unix_time);
    std::tm tm{};
    localtime_r(&t, &tm);
    return static_cast<unsigned>(tm.tm_hour * 2048 + tm.tm_min * 32 + tm.tm_sec / 2);
}

int browse_directory(int name_at) {
    std::string pattern = edit_buffer.substr(name_at);
    br.order = 0;
    for (;;) {
        show_busy();
        read_entries(pattern);
        if (br.entries.empty()) {
            clear_busy();
            message_code = 2;
            return -1;
        }
        sort_entries();
        for (Entry& e : br.entries) e.mark = ' ';
        br.bottom = count() > 19 ? 24 : count() + 4;
        draw_frame(pattern);
        show_from_start();
        clear_busy();

        bool chose = false;
        while (!chose) {
            draw_entry(br.current, colour(slot_data_hi));
            read_key();
            int old = br.current;
            if (keys.last_key == 13 || keys.last_key == 27) {
                chose = true;
                break;
            }
            draw_entry(old, normal_attr(old));
            if (keys.last_key == ' ') {
                uint8_t& m = br.entries[br.current - 1].mark;
                m = m == mark_char ? ' ' : mark_char;
            } else if (keys.last_key == 0) {
                switch (keys.last_scan) {
                case scan_f6:
                case scan_f7:
                    for (Entry& e : br.entries) e.mark = keys.last_scan == scan_f6 ? mark_char : ' ';
                    draw_window();
                    break;
                case scan_f8:
                case scan_f9:
                case scan_f10:
                    br.order = keys.last_scan == scan_f8 ? 0 : keys.last_scan == scan_f9 ? 2 : 1;
                    sort_entries();
                    show_from_start();
                    break;
                default: move(keys.last_scan); break;
                }
            }
        }
        bool esc = keys.last_key == 27;
        Entry chosen = br.entries[br.current - 1];
        br.entries.clear();
        if (esc || chosen.name.empty()) {
            repaint_in_place();
            message_code = esc ? 1 : 3;
            return -1;
        }
        if (chosen.attribute & attr_directory) {
            if (change_directory(chosen.name)) repaint_in_place();
            continue;
        }
        edit_buffer.resize(name_at);
        edit_buffer += chosen.name;
        if (!chosen.ext.empty()) edit_buffer += "." + chosen.ext;
        message_code = 0;
        repaint_in_place();
        return name_at;
    }
}
