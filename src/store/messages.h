// Numbered messages: shown on rows 1 and 2 with a beep, acknowledged by one key.
#pragma once
#include <string>
#include <string_view>

extern int message_code;

// The table text of a code ("7 Unexpected disk error :  " for codes without one).
std::string message_text(int code);
// Shows the message for message_code with its detail text, waits for one key and
// resets message_code.
void show_message(std::string_view detail);
// Sets message_code to `code` and shows its message with the detail text.
void report_message(int code, std::string_view detail);
