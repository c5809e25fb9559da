#include "screen/fields.h"

#include <cstdio>
#include <cstring>
#include <algorithm>

#include "screen/video_text.h"

namespace {

// A social security or employer number: nine digits, typed with or without the
// dashes at their places. Anything else is no such number.
bool nine_digits(std::string_view text, int dash1, int dash2, std::string& digits) {
    digits.clear();
    bool dashed = text.size() == 9u + (dash1 > 0) + (dash2 > 0);
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        int at = static_cast<int>(digits.size());
        if (dashed && ch == '-' && (at == dash1 || at == dash2) && text[i - 1] != '-') continue;
        if (ch < '0' || ch > '9') return false;
        digits.push_back(ch);
    }
    return digits.size() == 9;
}

// The number with its dashes when it is one and the field holds them, without them
// when only the digits fit. A text that begins with a digit but is no such number,
// or does not fit, fills the field with "*" rather than showing part of a number;
// a text that begins otherwise (a note such as "NRA") is shown as it stands.
std::string dashed(std::string_view text, int width, int dash1, int dash2) {
    std::string digits;
    if (nine_digits(text, dash1, dash2, digits)) {
        std::string with = digits;
        if (dash2 > 0) with.insert(dash2, 1, '-');
        with.insert(dash1, 1, '-');
        if (static_cast<int>(with.size()) <= width) return field_left(with, width);
        if (static_cast<int>(digits.size()) <= width) return field_left(digits, width);
        return std::string(width, '*');
    }
    if (!text.empty() && text[0] >= '0' && text[0] <= '9') return std::string(width, '*');
    return field_left(text, width);
}

}  // namespace

bool is_ssn(std::string_view text) {
    std::string digits;
    return nine_digits(text, 3, 5, digits);
}

bool is_ein(std::string_view text) {
    std::string digits;
    return nine_digits(text, 2, -1, digits);
}

namespace {

void to_buffer(char* dest, const std::string& field, int width) {
    if ((width & 0xFF) == 0) return;
    std::memcpy(dest, field.data(), field.size());
    dest[field.size()] = 0;
}

}  // namespace

std::string field_left(std::string_view text, int width) {
    width &= 0xFF;
    std::string out(text.substr(0, std::min<size_t>(text.size(), width)));
    out.append(width - out.size(), ' ');
    return out;
}

std::string field_right(std::string_view text, int width) {
    width &= 0xFF;
    size_t n = std::min<size_t>(text.size(), width);
    std::string out(width - n, ' ');
    out.append(text.substr(text.size() - n));
    return out;
}

std::string field_amount(std::string_view text, int width) {
    width &= 0xFF;
    std::string out(width, ' ');
    if (width == 0 || text.empty()) return out;
    bool negative = text[0] == '-';
    std::string_view digits = negative ? text.substr(1) : text;
    size_t point = digits.find('.');
    std::string_view whole = digits.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : digits.substr(point);

    // The whole part grouped in thousands.
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(whole[i]);
    }
    int room = width - 1 - static_cast<int>(grouped.size());  // left of the closing column
    if (room < 0) return std::string(width, '*');
    // The fraction keeps the digits that fit, cut at the right; a point alone is
    // not shown. The opening bracket comes after the fraction's digits: without
    // room for it the closing bracket alone still marks the amount negative.
    int keep = std::min(static_cast<int>(fraction.size()), room - (negative ? 1 : 0));
    if (keep < 2) keep = 0;
    std::string shown = grouped;
    shown.append(fraction.substr(0, keep));
    if (negative && room - keep >= 1) shown.insert(shown.begin(), '<');
    shown.push_back(negative ? '>' : ' ');
    out.replace(width - shown.size(), shown.size(), shown);
    return out;
}

bool is_amount_text(std::string_view text) {
    return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '-' || text[0] == '.');
}

std::string field_ssn(std::string_view text, int width) { return dashed(text, width & 0xFF, 3, 5); }
std::string field_ein(std::string_view text, int width) { return dashed(text, width & 0xFF, 2, -1); }

std::string field_spaced(std::string_view text, int width) {
    width &= 0xFF;
    std::string out;
    for (char ch : text) {
        if (static_cast<int>(out.size()) >= width) break;
        out.push_back(ch);
        if (static_cast<int>(out.size()) < width) out.push_back(' ');
    }
    out.append(width - out.size(), ' ');
    return out;
}

std::string field_date_time(unsigned date_word, unsigned time_word) {
    unsigned day = date_word & 31, month = (date_word >> 5) & 15, year = (date_word >> 9) & 127;
    unsigned minute = (time_word >> 5) & 63, hour = (time_word >> 11) & 31;
    // Two digits of the year: 1980-1999 give 80-99, 2000 on give 00, 01, ...
    unsigned yy = (year + 80) % 100;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%2u-%02u-%02u  %2u:%02u", month, day, yy, hour, minute);
    return std::string(buf, 15);
}

void put_left(std::string_view t, int a, int w) { put_text(field_left(t, w), a); }
void put_right(std::string_view t, int a, int w) { put_text(field_right(t, w), a); }
void put_amount(std::string_view t, int a, int w) { put_text(field_amount(t, w), a); }
void put_ssn(std::string_view t, int a, int w) { put_text(field_ssn(t, w), a); }

void put_date_time(unsigned date_word, unsigned time_word, int attr) {
    // The pen ends one cell past the 15 characters, on the next row past column 79.
    put_text(field_date_time(date_word, time_word), attr);
    int c = get_cursor();
    int index = std::min((c >> 8) * 80 + (c & 0xFF) + 1, 25 * 80 - 1);
    set_cursor(index % 80, index / 80);
}

void format_left(char* d, std::string_view t, int w) { to_buffer(d, field_left(t, w), w); }
void format_amount(char* d, std::string_view t, int w) { to_buffer(d, field_amount(t, w), w); }
void format_ein(char* d, std::string_view t, int w) { to_buffer(d, field_ein(t, w), w); }

void format_fill(char* dest, int count, char ch) {
    count = std::max(count, 0);
    std::memset(dest, ch, count);
    dest[count] = 0;
}
