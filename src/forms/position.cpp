#include "forms/position.h"

Position pos;

void reset_position() { pos = Position{}; }
