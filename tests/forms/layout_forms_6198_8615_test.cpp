// Lines of Forms 6198 to 8615 and of the generic schedule that the computations,
// the print programs and the supporting schedule pages address by number: each
// must be a value field whose format letter fits its role. Typed amounts are n,
// amounts the form's computation always rewrites are p, check boxes y or b,
// ratios kept with decimals r (or p), typed references and titles t. Only the
// lines listed with a detail schedule carry an upper-case letter.
#include "forms/layout_fixture.h"

namespace {

// One NamedLine per line of `lines`, all with the same allowed letters.
std::vector<NamedLine> lines_of(int form, std::initializer_list<int> lines, const char* letters) {
    std::vector<NamedLine> out;
    for (int l : lines) out.push_back({form, l, letters});
    return out;
}

std::vector<NamedLine> joined(std::initializer_list<std::vector<NamedLine>> parts) {
    std::vector<NamedLine> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

}  // namespace

TEST(LayoutForms6198To8615, Form6198AtRiskLines) {
    expect_named_lines(joined({
        lines_of(28, {4, 7, 8, 9, 11, 13, 18, 19, 21, 27, 28, 30, 33, 38, 44}, "n"),
        lines_of(28, {32}, "yb"),
        lines_of(28, {15, 20, 22, 25, 29, 41, 47, 49, 51, 54}, "p"),
    }));
    expect_detail_lines_exactly(28, {});
}

TEST(LayoutForms6198To8615, Form6251MinimumTaxLines) {
    expect_named_lines(joined({
        lines_of(29, {2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}, "n"),
        lines_of(29, {25, 26, 27, 28, 29, 30, 31, 32, 33, 50, 51}, "n"),
        lines_of(29, {1, 3, 5, 6, 7, 8, 9, 23, 34, 35, 36, 37, 38, 39, 40, 41}, "p"),
        lines_of(29, {42, 43, 44, 45, 46, 47, 48}, "p"),
    }));
    expect_detail_lines_exactly(29, {});
}

TEST(LayoutForms6198To8615, Form6252InstallmentSaleLines) {
    expect_named_lines(joined({
        lines_of(30, {13, 15, 17, 18, 20, 21, 24, 30, 31, 32, 35, 37, 55, 56, 61}, "n"),
        lines_of(30, {16, 19, 22, 23, 25, 26, 27, 33, 36, 38, 57, 58, 59, 60, 62}, "p"),
        lines_of(30, {29}, "rp"),
    }));
    expect_detail_lines_exactly(30, {});
}
