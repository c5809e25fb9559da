#include "commands/menu_tree.h"

#include "commands/menu_actions.h"
#include "store/store.h"

const MenuItem menu_items[menu_item_count] = {
    {"filler", 0, "", 0, nullptr},
    // 1-9: top level
    {"File", 'F', nullptr, 0, nullptr},
    {"Edit", 'E', "Edit this data file", 0, act_close_menu},
    {"Schedule", 'S', "Go to a form or schedule.", 1, act_select_form},
    {"Multiple", 'M', "Select a multiple of the current form (1 to 99).", 0, act_select_multiple},
    {"Worksheet", 'W', nullptr, 0, nullptr},
    {"Compute", 'C', nullptr, 0, nullptr},
    {"Print", 'P', nullptr, 0, nullptr},
    {"Operating", 'O', "Go to the operating system to perform DOS commands", 0, act_operating_system},
    {"Quit", 'Q', "End this session.  Have you saved your tax file ?", 0, nullptr},
    // 10-15: File
    {"Retrieve", 'R', "Load a tax file.", 0, act_file_retrieve},
    {"Save", 'S', "Save this tax file.", 0, act_file_save},
    {"List", 'L', "List tax files on disk.", 0, act_file_list},
    {"Directory", 'D', "Change the current directory.", 0, act_file_directory},
    {"Name", 'N', "Assign a taxpayer name to this worksheet.", 0, act_file_name},
    {"Quit", 'Q', "Return to Edit mode", 0, act_close_menu},
    // 16-21: Worksheet
    {"Status", 'S', "Display memory useage.", 1, act_status},
    {"Color", 'C', "Select an item to change color - use cursor keys and return (esc to exit).", 1, act_colours},
    {"Erase", 'E', nullptr, 0, nullptr},
    {"Defaults", 'D', nullptr, 0, nullptr},
    {"Travel", 'T', "Set type of travel between forms for F7 and F8 keys", 0, nullptr},
    {"Integrity", 'I', nullptr, 0, nullptr},
    // 22-25: Erase; 26-31: its confirmations
    {"Return", 'R', "Erase the entire tax return", 0, nullptr},
    {"Form", 'F', "Erase this form only", 0, nullptr},
    {"Schedule", 'S', "Erase this subsidiary schedule only", 0, nullptr},
    {"Cell", 'C', "Erase the cell under the cursor", 1, act_erase_cell},
    {"No", 'N', "Do not erase this taxpayer worksheet.", 0, act_erase_no},
    {"Yes", 'Y', "Erase this taxpayer worksheet. Have you saved the file ?", 0, act_erase_return},
    {"No", 'N', "Do not erase this form", 0, act_erase_no},
    {"Yes", 'Y', "Erase this taxpayer form", 0, act_erase_form},
    {"No", 'N', "Do not erase this schedule", 0, act_erase_no},
    {"Yes", 'Y', "Erase this subsidiary schedule only", 0, act_erase_schedule},
    // 32-34: Defaults
    {"Update", 'U', "Save default settings which will auto-load on program start", 1, act_defaults_update},
    {"Load", 'L', "Reload previously saved default settings", 1, act_defaults_load},
    {"Restore", 'R', "Restore default settings to program settings", 1, act_defaults_restore},
    // 35-36: Travel; 37-38: Integrity
    {"Data", 'D', "Set the F7 and F8 keys to go only to next form or multiple with data", 0, act_travel_data},
    {"Form", 'F', "Set the F7 and F8 keys to go to the next form", 0, act_travel_form},
    {"Check", 'C', "Test if any data item is out of order", 1, act_integrity_check},
    {"Restore", 'R', "Erase data items which are out of sequence", 1, act_integrity_restore},
    // 39-42: Compute; 43-44: Switch; 45-46: Automatic
    {"Return", 'R', "Compute entire return", 0, act_compute_return},
    {"Form", 'F', "Compute this form", 0, act_compute_form},
    {"Switch", 'S', nullptr, 0, nullptr},
    {"Automatic", 'A', "Compute after each data entry", 0, nullptr},
    {"Return", 'R', "Function key will compute entire return", 0, act_f9_return},
    {"Form", 'F', "Function key will compute form only", 0, act_f9_form},
    {"No", 'N', "Compute only when F9 key is pressed", 0, act_auto_off},
    {"Yes", 'Y', "Compute after each data entry", 0, act_auto_on},
    // 47-55: Print
    {"Return", 'R', "Print entire tax return.", 0, act_print_return},
    {"Form", 'F', "Print the current tax form.", 0, act_print_form},
    {"Schedules", 'S', nullptr, 0, nullptr},
    {"Test", 'T', "Print underline character to test first line position.", 1, act_print_test},
    {"Line", 'L', "Advance paper one line", 1, act_print_line},
    {"Page", 'P', "Advance the page to the start of the next page", 1, act_print_page},
    {"Options", 'O', nullptr, 0, nullptr},
    {"Align", 'A', "Reset the top of page counter", 0, act_print_align},
    {"Quit", 'Q', "Return to Edit mode", 0, act_close_menu},
    // 56-58: Schedules
    {"Entire", 'E', "Print all supporting schedules for this return", 0, act_schedules_entire},
    {"Form", 'F', "Print all supporting schedules for theis form", 0, act_schedules_form},
    {"Current", 'C', "Print the current supporting schedule only", 0, act_schedules_current},
    // 59-66: Options
    {"Form", 'F', nullptr, 0, nullptr},
    {"Mode", 'M', nullptr, 0, nullptr},
    {"Pause", 'P', "Optional pause between print pages", 0, nullptr},
    {"Tab", 'T', nullptr, 0, nullptr},
    {"Setup", 'S', "Optional setup string to sent to the printer", 0, act_nothing},
    {"Length", 'L', "Adjust page length for attached schedules", 0, act_nothing},
    {"HP active", 'H', "Hewlet Packard LaserJet II in use", 0, nullptr},
    {"Update", 'U', "Save default settings which will auto-load on program start", 1, act_options_update},
    // 67-69: Form type; 70-71: Mode; 72-73: Pause
    {"Fill_in_IRS", 'F', "Fill in the blanks on the standard IRS form", 0, act_form_fill_in},
    {"Overlay", 'O', "Overlay printing mode", 0, act_form_overlay},
    {"Simulated", 'S', "Print simulated IRS form as seen on screen", 0, act_form_simulated},
    {"Screen", 'S', "Print to the screen instead of the printer", 0, act_mode_screen},
    {"Printer", 'P', "Print to the printer", 0, act_mode_printer},
    {"No", 'N', "Do not pause between forms when printing", 0, act_pause_no},
    {"Yes", 'Y', "Pause between forms when printing", 0, act_pause_yes},
    // 74-78: Tab
    {"1st page", '1', nullptr, 0, nullptr},
    {"2nd page", '2', nullptr, 0, nullptr},
    {"Alternate", 'A', "Reset alternate tab settings", 1, act_tab_alternate},
    {"Print", 'P', "Print current tab settings", 1, act_tab_listing},
    {"Quit", 'Q', "Return to main print menu", 0, act_tab_quit},
    // 79-83: 1st page tabs
    {"1st Horiz.", '1', "Enter main horizontal tab width (0 to 20)", 0, act_tab_page1_horizontal},
    {"2nd Horiz.", '2', "Enter horizontal partial space tab for Laser overlay mode", 0, act_tab_page1_horizontal_fine},
    {"3rd Vert.", '3', "Enter vertical line tab for overlay mode (0 to 20)", 0, act_tab_page1_vertical},
    {"4th Vert.", '4', "Enter vertical partial line tab for Laser overlay mode", 0, act_tab_page1_vertical_fine},
    {"Quit", 'Q', "Return to main print menu", 0, act_tab_quit},
    // 84-88: 2nd page tabs
    {"1st Horiz.", '1', "Enter main horizontal tab width (0 to 20)", 0, act_tab_page2_horizontal},
    {"2nd Horiz.", '2', "Enter horizontal partial space tab for Laser overlay mode", 0, act_tab_page2_horizontal_fine},
    {"3rd Vert.", '3', "Enter vertical line tab for overlay mode (0 to 20)", 0, act_tab_page2_vertical},
    {"4th Vert.", '4', "Enter vertical partial line tab for Laser overlay mode", 0, act_tab_page2_vertical_fine},
    {"Quit", 'Q', "Return to main print menu", 0, act_tab_quit},
    // 89-90: HP active
    {"No", 'N', "Hewlet Packard LaserJet II is not in use", 0, act_laserjet_off},
    {"Yes", 'Y', "Hewlet Packard LaserJet II in use", 0, act_laserjet_on},
    // 91-92: never shown; 93-94: Quit confirmation
    {"No", 'N', "", 0, act_nothing},
    {"Yes", 'Y', "", 0, act_nothing},
    {"No", 'N', "Do not quit - return to edit mode", 0, act_close_menu},
    {"Yes", 'Y', "Quit this tax session - Have you saved your tax file?", 0, act_quit_program},
};

const Menu menus[menu_count] = {
    {1, 9, 0},    {10, 15, 1},  {16, 21, 5},  {22, 25, 18}, {26, 27, 22}, {28, 29, 23},
    {30, 31, 24}, {32, 34, 19}, {35, 36, 20}, {37, 38, 21}, {39, 42, 6},  {43, 44, 41},
    {45, 46, 42}, {47, 55, 7},  {56, 58, 49}, {59, 66, 53}, {67, 69, 59}, {70, 71, 60},
    {72, 73, 61}, {74, 78, 62}, {79, 83, 74}, {84, 88, 75}, {89, 90, 65}, {93, 94, 9},
};

int menu_of_item(int item) {
    if (item < 1 || item >= menu_item_count) return -1;
    if (item > 90) item = 93;
    for (int m = 0; m < menu_count; ++m)
        if (item >= menus[m].first && item <= menus[m].last) return m;
    return -1;
}

int submenu_first(int item) {
    if (item < 1) return 0;
    for (const Menu& m : menus)
        if (m.parent == item) return m.first;
    return 0;
}

std::string menu_help(int item) {
    if (item < 0 || item >= menu_item_count) return "";
    // The Quit question says so when the return has changes not yet saved.
    if (store.changed) {
        if (item == 9) return "End this session.  The tax file has changes that are not saved !";
        if (item == 93) return "Do not quit - the tax file has changes that are not saved";
        if (item == 94) return "Quit this tax session - the changes to the tax file will be lost";
    }
    if (menu_items[item].help) return menu_items[item].help;
    std::string text;
    for (const Menu& m : menus)
        if (m.parent == item)
            for (int i = m.first; i <= m.last; ++i) {
                text += menu_items[i].name;
                if (i < m.last) text += ", ";
            }
    return text;
}
