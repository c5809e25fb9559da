// Terminal input of any bytes, broken and partial escape sequences and odd
// characters included, decoded as the terminal backend decodes it: nothing is
// read past its end, at most one input is given back at a time, and every key
// delivered is one the program knows or the refused {0, 0}, never part of a
// sequence typed as characters.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/cp437.h"
#include "platform/keys.h"

namespace {

struct Stream {
    std::vector<TermInput> inputs;
    size_t at = 0;
    bool held = false;
    TermInput back;
};

TermInput next(void* ctx) {
    auto* s = static_cast<Stream*>(ctx);
    if (s->held) {
        s->held = false;
        return s->back;
    }
    if (s->at >= s->inputs.size()) return {};
    return s->inputs[s->at++];
}

void put_back(void* ctx, TermInput in) {
    auto* s = static_cast<Stream*>(ctx);
    fuzz_require(!s->held, "two inputs given back at once");
    fuzz_require(in.kind != TermInput::nothing, "nothing given back");
    s->held = true;
    s->back = in;
}

// The bytes as terminal inputs: 0xFF is a wait with nothing, 0xFE and a byte a
// key code, 0x80 to 0xFD with the next byte a Unicode character, others ASCII.
std::vector<TermInput> inputs_of(const uint8_t* data, size_t size) {
    std::vector<TermInput> out;
    for (size_t i = 0; i < size; ++i) {
        uint8_t b = data[i];
        if (b == 0xFF) out.push_back({});
        else if (b == 0xFE && i + 1 < size) out.push_back({TermInput::key_code, 0x100u + data[++i]});
        else if (b >= 0x80 && i + 1 < size) out.push_back({TermInput::character, (uint32_t(b - 0x80) << 8) | data[++i]});
        else out.push_back({TermInput::character, b});
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stream s;
    s.inputs = inputs_of(data, size);
    TermSource source{next, put_back, &s};
    while (s.held || s.at < s.inputs.size()) {
        TermInput in = next(&s);
        if (in.kind != TermInput::character) continue;
        if (in.value == 27) {
            size_t before = s.at;
            BiosKey k = decode_after_escape(source);
            fuzz_require(s.at - before <= 33, "a sequence read past its longest");
            bool refused = k.ch == 0 && k.scan == 0;
            bool esc = k.ch == 27;
            // The application keypad's characters are the only ones a sequence
            // types; anything else is a key with a scan code (function, cursor,
            // Alt keys).
            bool keypad = k.ch != 0 && std::strchr("*+,-./0123456789=", k.ch) != nullptr;
            fuzz_require(refused || esc || keypad || k.scan != 0, "a sequence gave a typed character");
            continue;
        }
        BiosKey k;
        if (key_of_character(in.value, k)) {
            // ASCII comes through as itself (a control character as the PC's
            // Ctrl key code), Enter, Tab and Backspace as their keys, and any other
            // character as the code page 437 character that shows it.
            bool special = k.scan != 0;
            if (!special && in.value < 128) fuzz_require(k.ch == in.value, "an ASCII character changed");
            if (!special && in.value >= 128)
                fuzz_require(k.ch >= 128 && cp437_to_unicode(k.ch) == in.value, "a character typed as another");
        } else {
            fuzz_require(in.value >= 128 && unicode_to_cp437(in.value) < 0, "a known character dropped");
        }
    }
    // A sequence that names no key gives {0, 0} (a known one may too: a
    // combination the PC has no code for).
    std::string seq(reinterpret_cast<const char*>(data), size > 40 ? 40 : size);
    if (seq.find('\0') == std::string::npos) {
        bool known = true;
        BiosKey k = decode_key_sequence(seq.c_str(), &known);
        fuzz_require(known || (k.ch == 0 && k.scan == 0), "an unknown sequence gave a key");
    }
    return 0;
}
