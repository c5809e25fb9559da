#include "entry/evaluator.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

enum TokenKind { tok_none, tok_delimiter, tok_number };

// One evaluation: the text, the scan position, the current token and the first
// error. Each level of the grammar reads the token it is handed in `kind`/`text`
// and leaves the first token it cannot use there for its caller.
struct Parser {
    std::string_view src;
    size_t at = 0;  // index of the next character
    TokenKind kind = tok_none;
    std::string text;
    int error = 0;
    int percent_flag = 0;

    void fail(size_t position) {
        if (error == 0) error = position ? static_cast<int>(position) : 1;
    }

    bool delim(char c) const { return kind == tok_delimiter && text[0] == c; }

    static bool is_space(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
    static bool is_delimiter(char c) {
        return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '^' ||
               c == '(' || c == ')';
    }
    static bool ends_number(char c) {
        return c == '+' || c == '-' || c == '/' || c == '*' || c == '%' || c == '^' ||
               c == '=' || c == '(' || c == ')' || c == ' ' || c == '\t' || c == '\r';
    }

    void next_token() {
        kind = tok_none;
        text.clear();
        while (at < src.size() && is_space(src[at])) ++at;
        if (at >= src.size()) return;
        char c = src[at];
        if (is_delimiter(c)) {
            kind = tok_delimiter;
            text.push_back(c);
            ++at;
        } else if ((c >= '0' && c <= '9') || c == '.') {
            // A number runs to the next terminator; a stray character in it is an
            // error there, and the number's text stops before it.
            kind = tok_number;
            bool clean = true;
            while (at < src.size() && !ends_number(src[at])) {
                char d = src[at];
                if (clean && ((d >= '0' && d <= '9') || d == '.')) {
                    text.push_back(d);
                } else if (clean) {
                    fail(at + 1);
                    clean = false;
                }
                ++at;
            }
        } else {
            fail(at);
        }
    }

    void expression(double& v) {
        term(v);
        while (delim('+') || delim('-')) {
            char op = text[0];
            next_token();
            double r = 0;
            term(r);
            v = op == '+' ? v + r : v - r;
        }
    }

    void term(double& v) {
        percent(v);
        while (delim('*') || delim('/')) {
            char op = text[0];
            next_token();
            double r = 0;
            percent(r);
            if (op == '*') {
                v *= r;
            } else if (r == 0) {
                fail(at);
            } else {
                v /= r;
            }
        }
    }

    void percent(double& v) {
        power(v);
        if (!delim('%')) return;
        if (v != 0) v /= 100;
        percent_flag = 1;
        next_token();
        if (delim('%')) fail(at);
        // A sign after the percent sign is left for the expression level, so that
        // 50%+10 adds 10. Anything else goes through a power whose value is
        // dropped; the flag makes its operand stay unread.
        if (delim('+') || delim('-')) {
            percent_flag = 0;
            return;
        }
        double scratch = 0;
        power(scratch);
    }

    void power(double& v) {
        unary(v);
        if (!delim('^')) return;
        next_token();
        double e = 0;
        power(e);
        v = raise(v, e);
    }

    // Whole multiplications only: the base to the smallest integer not below the
    // exponent, at least the first power; an exponent of exactly 0 gives 1.
    static double raise(double base, double e) {
        if (e == 0) return 1;
        if (!(e > 1)) return base;
        double n = std::ceil(e);
        if (n > 100000) return std::pow(base, n);
        double r = base;
        for (double k = 1; k < n; ++k) r *= base;
        return r;
    }

    void unary(double& v) {
        char sign = 0;
        if (delim('+') || delim('-')) {
            sign = text[0];
            next_token();
        }
        group(v);
        if (sign == '-') v = -v;
    }

    void group(double& v) {
        if (delim('(')) {
            next_token();
            expression(v);
            if (delim(')')) next_token();
            else fail(at);
        } else if (delim(')')) {
            fail(at);
        } else {
            operand(v);
        }
    }

    // The decimal value of digits and points, read up to a second point (1.2.3 is
    // 1.2); independent of the locale the terminal runs in.
    static double decimal_value(const std::string& digits) {
        size_t end = digits.find('.');
        if (end != std::string::npos) end = digits.find('.', end + 1);
        if (end == std::string::npos) end = digits.size();
        double v = 0;
        auto r = std::from_chars(digits.data(), digits.data() + end, v);
        return r.ec == std::errc() ? v : 0;
    }

    void operand(double& v) {
        if (percent_flag) {
            percent_flag = 0;
            return;
        }
        if (kind == tok_number) {
            v = decimal_value(text);
            next_token();
        } else {
            fail(at);
        }
    }
};

}  // namespace

int evaluate(std::string_view text, double& value) {
    Parser p;
    p.src = text;
    value = 0;
    p.next_token();
    if (p.kind == tok_none) {
        p.fail(1);
        return p.error;
    }
    double v = 0;
    p.expression(v);
    // An amount keeps at most 15 significant digits: a value that is not a
    // finite number, or whose whole part needs more digits, could only be kept
    // as some other number, so the whole expression is refused.
    if (p.error == 0 && !(std::fabs(v) < max_whole_amount)) p.error = 1;
    if (p.error == 0) value = v;
    return p.error;
}
