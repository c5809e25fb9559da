#include "platform/headless.h"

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
    if (key.scan == lock_change_scan) {
        // A lock key pressed while the program waits: no key is delivered.
        if (timeout_ms == 0) return 0;
        headless.lock_flags = key.ch;
        headless.keys.pop_front();
        return 0;
    }
    headless.keys.pop_front();
    return 1;
}

int h_lock_flags() { return headless.lock_flags; }

void h_tone() { ++headless.beeps; }
int h_has_colour() { return headless.colour; }
void h_suspend() { ++headless.suspended; }
void h_resume() {}
void h_shutdown() {}

Backend headless_impl{h_present, h_poll_key, h_tone,    h_has_colour,
                      h_suspend, h_resume,   h_shutdown, h_lock_flags};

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
