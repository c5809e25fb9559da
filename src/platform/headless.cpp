#include "platform/headless.h"

#include <cstdlib>

#include "platform/backend.h"
#include "platform/keyboard.h"
#include "platform/video.h"

HeadlessState headless;

namespace {

void h_present() { ++headless.presents; }

int h_poll_key(BiosKey& key, int timeout_ms) {
    if (headless.keys.empty()) {
        if (timeout_ms == 0) return 0;
        throw ScriptExhausted{};
    }
    key = headless.keys.front();
    if (key.scan == lock_change_scan || key.scan == resize_scan) {
        // A lock key pressed or the terminal resized while the program waits: no
        // key is delivered.
        if (timeout_ms == 0) return 0;
        (key.scan == lock_change_scan ? headless.lock_flags : headless.too_small) = key.ch;
        headless.keys.pop_front();
        return 0;
    }
    headless.keys.pop_front();
    if (key.scan == hangup_scan) {
        if (terminate_hook) terminate_hook();
        throw TerminalGone{};
    }
    return 1;
}

int h_lock_flags() { return headless.lock_flags; }
int h_screen_hidden() { return headless.too_small; }

void h_tone() { ++headless.beeps; }
int h_has_colour() { return headless.colour; }
void h_suspend() { ++headless.suspended; }
void h_resume() {}
void h_shutdown() {}

Backend headless_impl{h_present, h_poll_key, h_tone,       h_has_colour,   h_suspend,
                      h_resume,  h_shutdown, h_lock_flags, h_screen_hidden};

}  // namespace

Backend* headless_backend() { return &headless_impl; }

void use_headless_backend() {
    backend = &headless_impl;
    headless = HeadlessState{};
    reset_video();
    reset_keyboard();
}

void script_text(const std::string& text) {
    for (char c : text) headless.keys.push_back(key_char(c));
}

void script_key(BiosKey key) { headless.keys.push_back(key); }

void script_lock_change(uint8_t flags) { headless.keys.push_back(BiosKey{flags, lock_change_scan}); }

void script_hangup() { headless.keys.push_back(BiosKey{0, hangup_scan}); }

void script_resize(int small) {
    headless.keys.push_back(BiosKey{static_cast<uint8_t>(small ? 1 : 0), resize_scan});
}

int script_keys(const std::string& text) {
    struct Named {
        const char* name;
        BiosKey key;
    };
    static const Named names[] = {
        {"Enter", key_enter},          {"Esc", key_esc},
        {"Tab", key_tab},              {"Bksp", key_backspace},
        {"Up", key_scan(scan_up)},     {"Down", key_scan(scan_down)},
        {"Left", key_scan(scan_left)}, {"Right", key_scan(scan_right)},
        {"Home", key_scan(scan_home)}, {"End", key_scan(scan_end)},
        {"PgUp", key_scan(scan_pgup)}, {"PgDn", key_scan(scan_pgdn)},
        {"Ins", key_scan(scan_ins)},   {"Del", key_scan(scan_del)},
        {"C-Home", key_scan(scan_ctrl_home)}, {"C-End", key_scan(scan_ctrl_end)},
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            script_key(key_char(text[i]));
            continue;
        }
        size_t end = text.find('>', i + 2);
        if (end == std::string::npos) return 0;
        std::string name = text.substr(i + 1, end - i - 1);
        i = end;
        if (name == "<") {
            script_key(key_char('<'));
            continue;
        }
        bool found = false;
        for (const Named& n : names)
            if (name == n.name) {
                script_key(n.key);
                found = true;
            }
        if (!found && name.size() >= 2 && name[0] == 'F') {
            int n = std::atoi(name.c_str() + 1);
            if (n >= 1 && n <= 12) {
                script_key(key_f(n));
                found = true;
            }
        }
        if (!found && name.size() == 5 && name.compare(0, 4, "Alt-") == 0 && alt_scan_code(name[4])) {
            script_key(key_scan(alt_scan_code(name[4])));
            found = true;
        }
        if (!found) return 0;
    }
    return 1;
}

std::string screen_text(int col, int row, int len) {
    std::string s;
    for (int i = 0; i < len && col + i < screen_cols; ++i)
        s.push_back(static_cast<char>(video_cell(col + i, row).ch));
    return s;
}

std::string screen_row(int row) { return screen_text(0, row, screen_cols); }

uint8_t screen_attr(int col, int row) { return video_cell(col, row).attr; }

std::vector<std::string> screen_rows_all() {
    std::vector<std::string> rows;
    for (int r = 0; r < screen_rows; ++r) rows.push_back(screen_row(r));
    return rows;
}
