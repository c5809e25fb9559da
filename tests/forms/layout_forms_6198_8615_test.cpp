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

TEST(LayoutForms6198To8615, Form8082DifferenceRows) {
    std::vector<NamedLine> named;
    for (int r = 0; r < 12; ++r) {
        named.push_back({31, 35 + 6 * r, "n"});
        named.push_back({31, 36 + 6 * r, "n"});
        named.push_back({31, 37 + 6 * r, "p"});
    }
    expect_named_lines(named);
    expect_detail_lines_exactly(31, {});
}

TEST(LayoutForms6198To8615, Form8582PassiveLossLines) {
    expect_named_lines(joined({
        lines_of(35, {5, 6, 9, 10, 15, 16, 19, 20, 31}, "n"),
        lines_of(35, {51}, "yb"),
        lines_of(35, {7, 11, 12, 17, 21, 22, 24, 27, 28, 32, 34, 35, 38}, "p"),
        lines_of(35, {41, 42, 43, 44, 45, 46, 47, 48, 50}, "p"),
    }));
    expect_detail_lines_exactly(35, {});
}

TEST(LayoutForms6198To8615, Form8606IraBasisLines) {
    expect_named_lines(joined({
        lines_of(37, {8, 10, 12, 15, 17, 19, 23, 25}, "n"),
        lines_of(37, {13, 18, 21, 26, 29, 30}, "p"),
        lines_of(37, {27}, "rp"),
    }));
    expect_detail_lines_exactly(37, {});
}

TEST(LayoutForms6198To8615, Form8615ChildTaxLines) {
    expect_named_lines(joined({
        lines_of(38, {4, 5, 6, 7}, "yb"),
        lines_of(38, {27, 28, 29, 45, 46, 47, 50, 52, 53}, "yb"),
        lines_of(38, {13, 15, 22, 24, 35}, "n"),
        lines_of(38, {30}, "np"),
        lines_of(38, {17, 18, 19, 25, 37, 38, 40, 43, 48, 49, 54, 56}, "p"),
        lines_of(38, {39}, "rp"),
    }));
    expect_detail_lines_exactly(38, {});
}

// The generic schedule's title lines head its attached pages; its three
// lists hang on lines 11, 20-21 and 30-32, and the typed references post the
// totals.
TEST(LayoutForms6198To8615, GenericScheduleListsTitlesAndReferences) {
    expect_named_lines(joined({
        lines_of(40, {5, 7, 9, 14, 16, 18, 24, 26, 28}, "t"),
        lines_of(40, {11, 20, 30}, "T"),
        lines_of(40, {21, 31, 32}, "N"),
        lines_of(40, {35, 36, 37}, "t"),
    }));
    expect_detail_lines_exactly(40, {11, 20, 21, 30, 31, 32});
}

TEST(LayoutForms6198To8615, Form8598MortgageInterestLines) {
    expect_named_lines(joined({
        lines_of(36, {5, 7, 9, 17, 33, 34, 35, 42, 43, 44, 57, 58, 59, 78, 79, 80}, "n"),
        lines_of(36, {29}, "ybt"),
        lines_of(36, {30, 31, 32}, "t"),
        lines_of(36, {10, 22, 25, 37, 38, 39, 47, 48, 49, 50, 51, 52, 53, 54, 63}, "p"),
        lines_of(36, {66, 67, 70, 71, 73, 74, 75, 91, 92, 93, 95, 96, 97, 99, 102}, "p"),
        lines_of(36, {19, 87, 88, 89}, "rp"),
    }));
    expect_detail_lines_exactly(36, {});
}

// Forms 8271, 8275 and 8283 hold only what the preparer types: no line of
// them may claim a detail schedule.
TEST(LayoutForms6198To8615, TypedOnlyFormsCarryNoDetailSchedule) {
    for (int form : {32, 33, 34}) {
        SCOPED_TRACE("form " + std::to_string(form));
        expect_detail_lines_exactly(form, {});
    }
}
