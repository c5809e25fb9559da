// Loads the assembled layout file once and indexes it by form, for the layout
// contract tests.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "forms/catalogue.h"
#include "forms/layout.h"

struct LayoutIndex {
    // Copies of the lines, so that other tests that free or reload the program's
    // layout list cannot leave the index pointing at freed lines.
    std::deque<LayoutLine> lines;
    std::map<int, std::vector<const LayoutLine*>> by_form;

    static const LayoutIndex& get() {
        static LayoutIndex index = [] {
            LayoutIndex ix;
            free_layout_lines();
            if (read_layout_lines(LEDGRA_LAYOUT_FILE) == 0)
                for (LayoutLine* l = layout.layout_head; l; l = l->next) {
                    ix.lines.push_back(*l);
                    ix.lines.back().next = ix.lines.back().prev = nullptr;
                    ix.by_form[l->form].push_back(&ix.lines.back());
                }
            free_layout_lines();
            return ix;
        }();
        return index;
    }

    const LayoutLine* find(int form, int line) const {
        auto it = by_form.find(form);
        if (it == by_form.end()) return nullptr;
        for (const LayoutLine* l : it->second)
            if (l->line == line) return l;
        return nullptr;
    }
};

// A line some computation, print program or setting names: it must be a value
// field whose format letter is one of `letters`.
struct NamedLine {
    int form;
    int line;
    const char* letters;
};

inline void expect_named_lines(const std::vector<NamedLine>& named) {
    const LayoutIndex& ix = LayoutIndex::get();
    for (const NamedLine& n : named) {
        const LayoutLine* l = ix.find(n.form, n.line);
        ASSERT_NE(l, nullptr) << "form " << n.form << " line " << n.line << " missing";
        EXPECT_GT(l->value_width, 0) << "form " << n.form << " line " << n.line
                                     << " has no value field";
        EXPECT_NE(std::string(n.letters).find(l->format), std::string::npos)
            << "form " << n.form << " line " << n.line << " has format '" << l->format
            << "', expected one of \"" << n.letters << "\"";
    }
}

// The lines of `form` that carry a detail schedule: exactly these, and no others,
// have an upper-case format letter.
inline void expect_detail_lines_exactly(int form, const std::vector<int>& detail_lines) {
    const LayoutIndex& ix = LayoutIndex::get();
    auto it = ix.by_form.find(form);
    ASSERT_NE(it, ix.by_form.end()) << "form " << form << " not in the layout file";
    for (const LayoutLine* l : it->second) {
        bool listed = false;
        for (int d : detail_lines) listed = listed || d == l->line;
        bool upper = l->format >= 'A' && l->format <= 'Z';
        EXPECT_EQ(upper, listed) << "form " << form << " line " << l->line << " format '"
                                 << l->format << "'";
        if (listed) {
            EXPECT_GT(l->value_width, 0) << "form " << form << " line " << l->line;
        }
    }
}
