// Fixed-width fields: screen writers (at the cursor, with an attribute) and
// buffer formatters (width characters plus a terminator). Both work on the text
// character by character and never convert it to a number.
#pragma once
#include <string>
#include <string_view>

// The field's characters; a width of 0 gives an empty text.
std::string field_left(std::string_view text, int width);
std::string field_right(std::string_view text, int width);
std::string field_amount(std::string_view text, int width);
std::string field_ssn(std::string_view text, int width);
std::string field_ein(std::string_view text, int width);
std::string field_spaced(std::string_view text, int width);
// mm-dd-yy  hh:mm from MS-DOS packed directory words (15 characters).
std::string field_date_time(unsigned date_word, unsigned time_word);

void put_left(std::string_view text, int attr, int width);
void put_right(std::string_view text, int attr, int width);
void put_amount(std::string_view text, int attr, int width);
void put_ssn(std::string_view text, int attr, int width);
void put_ein(std::string_view text, int attr, int width);
void put_spaced(std::string_view text, int attr, int width);
void put_date_time(unsigned date_word, unsigned time_word, int attr);

void format_left(char* dest, std::string_view text, int width);
void format_right(char* dest, std::string_view text, int width);
void format_amount(char* dest, std::string_view text, int width);
void format_ssn(char* dest, std::string_view text, int width);
void format_ein(char* dest, std::string_view text, int width);
void format_spaced(char* dest, std::string_view text, int width);
void format_fill(char* dest, int count, char ch);
