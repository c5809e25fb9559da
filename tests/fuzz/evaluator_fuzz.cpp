// Any typed text: the evaluator either refuses it or gives a finite amount whose
// whole part fits the 15 digits an amount keeps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "entry/evaluator.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    double value = 12345;
    int rc = evaluate(text, value);
    if (rc == 0) {
        fuzz_require(std::isfinite(value), "an accepted expression that is not a finite number");
        fuzz_require(std::fabs(std::trunc(value)) < 1e15, "an accepted expression too large to keep");
    } else {
        fuzz_require(rc >= 1 && static_cast<size_t>(rc) <= size + 1, "an error position outside the text");
        fuzz_require(value == 0, "a refused expression left a value");
    }
    return 0;
}
