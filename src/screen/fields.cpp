#include "screen/fields.h"

#include <cstdio>
#include <cstring>
#include <algorithm>

#include "screen/video_text.h"

namespace {

std::string dashed(std::string_view text, int width, int dash1, int dash2) {
    std::string out;
    if (text.empty() || text[0] < '0' || text[0] > '9') return field_left(text, width);
    int copied = 0;
    for (char ch : text) {
        if (static_cast<int>(out.size()) >= width || copied == 9) break;
        out.push_back(ch);
        ++copied;
        if ((copied == dash1 || copied == dash2) && static_cast<int>(out.size()) < width)
            out.push_back('-');
    }
    out.append(width - out.size(), ' ');
    return out;
}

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
    int p = width - 1;
    out[p--] = negative ? '>' : ' ';
    int d = static_cast<int>(digits.size()) - 1;
    // A fraction (from the point on) is written as it stands; only the whole
    // part is grouped in thousands.
    size_t point = digits.find('.');
    if (point != std::string_view::npos) {
        while (d >= static_cast<int>(point) && p >= 0) out[p--] = digits[d--];
    }
    int written = 0;
    while (d >= 0 && p >= 0) {
        out[p--] = digits[d--];
        ++written;
        if (written % 3 == 0 && d >= 0 && p >= 0) out[p--] = ',';
    }
    if (negative && p >= 0) out[p] = '<';
    return out;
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
void put_ein(std::string_view t, int a, int w) { put_text(field_ein(t, w), a); }
void put_spaced(std::string_view t, int a, int w) { put_text(field_spaced(t, w), a); }

void put_date_time(unsigned date_word, unsigned time_word, int attr) {
    // The pen ends one cell past the 15 characters, on the next row past column 79.
    put_text(field_date_time(date_word, time_word), attr);
    int c = get_cursor();
    int index = std::min((c >> 8) * 80 + (c & 0xFF) + 1, 25 * 80 - 1);
    set_cursor(index % 80, index / 80);
}

void format_left(char* d, std::string_view t, int w) { to_buffer(d, field_left(t, w), w); }
void format_right(char* d, std::string_view t, int w) { to_buffer(d, field_right(t, w), w); }
void format_amount(char* d, std::string_view t, int w) { to_buffer(d, field_amount(t, w), w); }
void format_ssn(char* d, std::string_view t, int w) { to_buffer(d, field_ssn(t, w), w); }
void format_ein(char* d, std::string_view t, int w) { to_buffer(d, field_ein(t, w), w); }
void format_spaced(char* d, std::string_view t, int w) { to_buffer(d, field_spaced(t, w), w); }

void format_fill(char* dest, int count, char ch) {
    count = std::max(count, 0);
    std::memset(dest, ch, count);
    dest[count] = 0;
}
