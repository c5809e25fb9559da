// The compute command: this form (scope 0) or the entire return (scope 1).
#pragma once

void compute_command(int scope);
