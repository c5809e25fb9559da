#include "forms/panel.h"

#include <vector>

#include "forms/paint.h"
#include "platform/backend.h"
#include "platform/video.h"
#include "screen/keyboard_input.h"
#include "screen/video_text.h"
#include "settings/settings.h"

namespace {

constexpr int panel_col = 1;
constexpr int panel_width = 76;  // inside the box
constexpr int panel_top = window_top_screen_row;
constexpr int panel_max_rows = 18;

// The text in lines of at most `width` columns, broken at blanks where it can.
std::vector<std::string> wrapped(const std::string& text, int width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(start, end - start);
        while (static_cast<int>(para.size()) > width) {
            size_t cut = para.rfind(' ', width);
            if (cut == std::string::npos || cut == 0) cut = width;
            lines.push_back(para.substr(0, cut));
            para = para.substr(cut == static_cast<size_t>(width) && para[cut] != ' ' ? cut : cut + 1);
        }
        lines.push_back(para);
        start = end + 1;
    }
    return lines;
}

}  // namespace

void show_panel(const std::string& title, const std::string& text) {
    VideoState saved = video;
    std::vector<std::string> lines = wrapped(text, panel_width - 2);
    if (static_cast<int>(lines.size()) > panel_max_rows) lines.resize(panel_max_rows);
    int rows = static_cast<int>(lines.size());
    int attr = colour(slot_entry);
    draw_box(panel_col - 1, panel_top, panel_width, rows, attr);
    fill_rect(panel_col, panel_top + 1, panel_width, rows, attr);
    set_cursor(panel_col + 1, panel_top);
    put_text(" " + title + " ", attr);
    for (int i = 0; i < rows; ++i) {
        set_cursor(panel_col + 1, panel_top + 1 + i);
        put_text(lines[i], attr);
    }
    set_cursor(panel_col + 1, panel_top + rows);
    platform_present();
    read_key();
    for (int i = 0; i < screen_rows * screen_cols; ++i) video.cells[i] = saved.cells[i];
    set_cursor(saved.cursor_col, saved.cursor_row);
    platform_present();
}
