// Placeholder until the computation framework lands.
#include "compute/compute.h"

void compute_command(int) {}
