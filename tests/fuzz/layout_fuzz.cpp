// A layout file of any bytes: start-up either refuses it or gives layout lines
// the screen can hold, over which every form can be painted and walked.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "forms/catalogue.h"
#include "forms/layout.h"
#include "forms/movement.h"
#include "forms/paint.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "store/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_start_program();
    free_layout_lines();
    std::FILE* f = std::fopen("fuzz_layout", "wb");
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    fuzz_require(read_layout_lines("fuzz_layout") == 0, "a readable layout file was refused");
    for (const LayoutLine* l = layout.layout_head; l; l = l->next) {
        fuzz_require(l->form >= 1 && l->form < catalogue_slots, "layout line of no form");
        fuzz_require(l->line >= 1 && l->line <= max_line(l->form), "layout line past its form");
        fuzz_require(l->label_width >= 0 && l->value_width >= 0 &&
                         l->label_width + l->value_width <= screen_cols,
                     "layout line wider than the screen");
    }
    if (!layout.layout_head) {  // start-up refuses such a file
        fuzz_input_done();
        return 0;
    }  // start-up refuses such a file
    try {
        go_to_first_form();
        for (int form = 0; form < available_count + 2; ++form) {
            move_down();
            move_page_down();
            move_right();
            move_form_end();
            move_page_up();
            move_left();
            travel_next();
        }
        travel_previous();
    } catch (const ScriptExhausted&) {
    }
    check_store_sound("after walking the forms");
    fuzz_input_done();
    return 0;
}
