// Any printer byte stream: the paper holds at least one page, every line on a
// page lies within its length and in order, every character it shows is one a
// page can show, and a short stream makes a PDF file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/paper.h"
#include "platform/pdf_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte is the page length (1 to 255, as the settings allow).
    int page_length = data[0] == 0 ? 66 : data[0];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<PrintedPage> pages = print_on_paper(bytes, page_length);
    fuzz_require(!pages.empty(), "no page");
    for (const PrintedPage& page : pages) {
        for (size_t i = 0; i < page.lines.size(); ++i) {
            const PrintedLine& l = page.lines[i];
            fuzz_require(l.row >= 0 && l.row < page_length, "a line outside its page");
            if (i > 0) {
                const PrintedLine& before = page.lines[i - 1];
                fuzz_require(before.row < l.row || (before.row == l.row && before.dots < l.dots),
                             "lines out of order");
            }
            for (const PrintedCell& c : l.cells) fuzz_require(c.ch >= 0x20 && c.ch != 0x7F, "a control byte shown");
        }
        PageGeometry g = page_geometry(page, page_length);
        fuzz_require(g.x_of(page.width()) <= g.width && g.line * page_length <= g.height + 1e-9,
                     "a page wider or longer than the paper");
    }
    if (pdf_output_built_in() && size < 2048) {
        std::string pdf = pdf_of_print_job(bytes, page_length, "fuzz");
        fuzz_require(pdf.rfind("%PDF-", 0) == 0, "no PDF made");
    }
    return 0;
}
