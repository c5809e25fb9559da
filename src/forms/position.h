// The current position on the worksheet: the current key and the window.
#pragma once

struct Position {
    int cur_form = 1;
    int cur_multiple = 1;
    int cur_line = 1;
    int cur_subline = 1;
    int cur_row = 1;     // 1-based row of cur_layout within the form
    int top_row = 0;     // form rows above the window
    int value_col = 0;   // screen column of the current value field
    int multiples_allowed = 0;
};

extern Position pos;

void reset_position();
