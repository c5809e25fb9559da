/*
 * Holds the shared printing state; a reset ends the job first.
 */
#include "print/print_state.h"

#include "platform/printer.h"

PrintState print_state;

void reset_print_state() {
    printer_end_job();
    print_state = PrintState{};
}
