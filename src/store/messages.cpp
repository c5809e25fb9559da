#include "store/messages.h"

#include "screen/keyboard_input.h"
#include "screen/video_text.h"
#include "settings/settings.h"

int message_code = 0;

namespace {

struct Message {
    int code;
    const char* text;
};

const Message message_table[] = {
    {1, "File does not exist."},
    {2, "File not open for input, or does not exist."},
    {3, "File not open for output."},
    {4, "File not open."},
    {5, "Cant read from this file."},
    {6, "Cant write to this file."},
    {16, "Error in numeric format."},
    {32, "Operation not allowed on a logical device."},
    {33, "Not allowed in direct mode."},
    {34, "Assign to standard files not allowed."},
    {35, "File not completely written"},
    {36, "File size does not match amount read"},
    {37, "Unable to change directory "},
    {48, "Bad menuitem field encountered."},
    {49, "Can only print current sub option within subitem screen"},
    {50, "Can only erase current schedule within subitem screen"},
    {51, "Insufficient memory for this operation."},
    {52, "Insufficient memory to run the program - press a key to return to DOS"},
    {64, "Printer time out error - please check printer"},
    {65, "Printer output error - please check printer"},
    {66, "Printer paper out - please replenish before continuing"},
    {67, "Unexpected printer errror"},
    {68, "No out of sequence data found"},
    {96, "Invalid or missing filename."},
    {97, "A multiple of this form is not allowed."},
    {98, "Use detail schedule to enter data to this item (F6)."},
    {99, "Protected cell"},
    {144, "Record length mismatch."},
    {145, "Seek beyond end of file."},
    {153, "Unexpected end of file."},
    {240, "Disk write error."},
    {241, "Directory is full."},
    {242, "File size overflow."},
    {255, "File disappeared."},
};

}  // namespace

std::string message_text(int code) {
    for (const Message& m : message_table)
        if (m.code == code) return m.text;
    return std::to_string(code) + " Unexpected disk error :  ";
}

void show_message(std::string_view detail) {
    std::string text = message_text(message_code);
    beep();
    set_cursor(0, 1);
    put_text(text, colour(slot_data));
    put_text("  ", colour(slot_data));
    put_text(detail, colour(slot_data));
    clear_to_eol(colour(slot_data));
    set_cursor(0, 2);
    put_text("Press any key to continue..", colour(slot_data));
    clear_to_eol(colour(slot_data));
    read_key();
    set_cursor(0, 2);
    clear_to_eol(colour(slot_data));
    message_code = 0;
}

void report_message(int code, std::string_view detail) {
    message_code = code;
    show_message(detail);
}
