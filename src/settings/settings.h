// The preparer's preferences, one program-wide record.
#pragma once
#include <cstdint>
#include <string>

inline constexpr int colour_slot_count = 12;
inline constexpr int tab_kinds = 8;
inline constexpr int tab_forms = 50;

struct Settings {
    uint16_t colour_slots[colour_slot_count];
    uint8_t tab_table[tab_kinds][tab_forms];
    int print_form_type = 1;     // 0 fill-in IRS forms, 1 overlay, 2 simulated
    int print_to_printer = 1;    // printer (1) or screen (0)
    int pause_between_forms = 1;
    int f9_entire_return = 0;    // F9 computes the entire return (1) or this form (0)
    int auto_compute = 0;        // compute after each entry
    int laserjet_active = 0;
    int page_length = 66;
    int travel_mode = 0;         // 0 next form or multiple with data, 1 next form
    int printer_count = 0;       // not saved
    int schedule_margin = 0;     // supporting-schedule margin selector
};

extern Settings settings;

// Colour slot numbers.
enum ColourSlot {
    slot_data = 0,
    slot_data_hi = 1,
    slot_detail = 2,
    slot_detail_hi = 3,
    slot_labels = 4,
    slot_marked = 5,
    slot_heading = 6,
    slot_detail_heading = 7,
    slot_entry = 8,
    slot_detail_numbers = 9,
    slot_bottom_bar = 10,
    slot_blink = 11,
};

// Attribute byte of a colour slot.
inline int colour(int slot) { return settings.colour_slots[slot] & 0xFF; }

// Gives every setting its built-in value (the return and the file names stay).
void restore_defaults();

// Fills the default printer tab set into the tab table (kinds 2 and 3 and the
// entries of forms without a print program are left alone).
void load_default_tabs();

// Fills the alternate printer tab set (same kinds and forms as the default set).
void load_alternate_tabs();

// Number of printers the platform reports: its printer devices under /dev.
int platform_printer_count();
// Printer devices (lp0-lp2 and usb/lp0-usb/lp2) present under `dev_dir`, at most 3.
int count_printer_devices(const std::string& dev_dir);
