// A generated Form 1040-sized layout (202 lines in 114 rows) with known shapes,
// for movement and painting tests that must not depend on the real replica:
//   row 1      line 1 heading without a value
//   row 2      line 2 "A" (30 + 12), line 3 "B" (20 + 12)
//   rows 3-5   lines 4-6 headings
//   row 6      line 7 value (40 + 15)
//   rows 7-93  a label-only line (10) and a value line (30 + 15)
//   rows 94-114 one value line (40 + 15)
#pragma once
#include <cstdio>
#include <string>

#include "forms/layout.h"

inline std::string fixture_line(int line, int lw, int vw, int end, char fmt, const std::string& label) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%2d%3d%2d%2d%2d%c%s\n", 1, line, lw, vw, end, fmt, label.c_str());
    return buf;
}

inline void load_fixture_layout() {
    std::string text;
    text += fixture_line(1, 20, 0, 1, ' ', "Heading");
    text += fixture_line(2, 30, 12, 0, 'n', "A");
    text += fixture_line(3, 20, 12, 1, 'n', "B");
    for (int l = 4; l <= 6; ++l) text += fixture_line(l, 20, 0, 1, ' ', "Head " + std::to_string(l));
    text += fixture_line(7, 40, 15, 1, 'n', "Seven");
    int line = 8;
    for (int row = 7; row <= 93; ++row) {
        text += fixture_line(line, 10, 0, 0, ' ', "R" + std::to_string(row));
        text += fixture_line(line + 1, 30, 15, 1, 'n', "L" + std::to_string(line + 1));
        line += 2;
    }
    for (int row = 94; row <= 114; ++row, ++line)
        text += fixture_line(line, 40, 15, 1, 'n', "L" + std::to_string(line));
    std::string path = "/tmp/ledgra-fixture-layout";
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    free_layout_lines();
    read_layout_lines(path);
}
