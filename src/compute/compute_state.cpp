#include "compute/compute_state.h"

ComputeState calc;

void reset_compute_state() { calc = ComputeState{}; }

double working(int line) {
    return line >= 0 && line < working_line_count ? calc.working_values[line] : 0;
}

void set_working(int line, double value) {
    if (line >= 0 && line < working_line_count) calc.working_values[line] = value;
}
