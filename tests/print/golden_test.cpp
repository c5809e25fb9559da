// Whole printed pages against expected print files: each test return (a case
// file under returns/) is typed into the store cell by cell, printed to a file
// through the printer destination, and compared byte for byte with the print
// file of the same name under expected/.
#include <fstream>
#include <string>

#include "print_cases.h"

namespace {

class GoldenPrint : public PrintTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GoldenPrint, MatchesTheExpectedPrintFile) {
    run_case(GetParam());
    printer_end_job();
    std::string want = file_bytes(source_path(std::string("expected/") + GetParam() + ".prn"));
    ASSERT_FALSE(want.empty()) << "no expected file for " << GetParam();
    std::string got = printed();
    if (got != want) {
        std::ofstream(test_dir() + "/" + GetParam() + ".got", std::ios::binary) << got;
        // The first differing line, for the reader.
        size_t at = 0;
        while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
        size_t from = want.rfind('\n', at == 0 ? 0 : at - 1);
        from = from == std::string::npos ? 0 : from + 1;
        ADD_FAILURE() << GetParam() << ": differs at byte " << at << "\n  expected: "
                      << want.substr(from, want.find('\n', at) - from) << "\n       got: "
                      << got.substr(from, got.find('\n', at) - from);
    }
}

INSTANTIATE_TEST_SUITE_P(Returns, GoldenPrint, ::testing::ValuesIn(print_cases));

}  // namespace
