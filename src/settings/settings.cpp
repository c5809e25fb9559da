#include "settings/settings.h"

#include "commands/menu_state.h"

Settings settings;

namespace {
const uint16_t default_colours[colour_slot_count] = {15, 112, 15, 112, 31,  12,
                                                     15, 112, 15, 112, 112, 112};
}

int platform_printer_count() { return 1; }

void restore_defaults() {
    for (int i = 0; i < colour_slot_count; ++i) settings.colour_slots[i] = default_colours[i];
    settings.printer_count = platform_printer_count();
    menu_state.reopen_item = 0;
    settings.schedule_margin = 0;
    settings.page_length = 66;
    settings.print_form_type = 1;
    settings.print_to_printer = 1;
    settings.pause_between_forms = 1;
    settings.f9_entire_return = 0;
    settings.auto_compute = 0;
    settings.laserjet_active = 0;
    settings.travel_mode = 0;
    load_default_tabs();
}
