// Form 8082 (1987): notice of inconsistent treatment or amended return. Each item
// row of Part II shows the amount on the Schedule K-1 or return, column (c), less
// the amount reported, column (d). The lines are named in forms/lines/form_8082.h.
#include "compute/line_names.h"
#include "forms_compute/forms_compute.h"

using namespace form_8082;

namespace {

struct Item {
    Line amount_on_k1, amount_reported, difference;
};
constexpr Item items[] = {
    {line_8c_row_1, line_8d_row_1, line_8e_row_1},    {line_8c_row_2, line_8d_row_2, line_8e_row_2},
    {line_8c_row_3, line_8d_row_3, line_8e_row_3},    {line_8c_row_4, line_8d_row_4, line_8e_row_4},
    {line_8c_row_5, line_8d_row_5, line_8e_row_5},    {line_8c_row_6, line_8d_row_6, line_8e_row_6},
    {line_8c_row_7, line_8d_row_7, line_8e_row_7},    {line_8c_row_8, line_8d_row_8, line_8e_row_8},
    {line_8c_row_9, line_8d_row_9, line_8e_row_9},    {line_8c_row_10, line_8d_row_10, line_8e_row_10},
    {line_8c_row_11, line_8d_row_11, line_8e_row_11}, {line_8c_row_12, line_8d_row_12, line_8e_row_12},
};

}  // namespace

void compute_form_8082() {
    section(line_8c_row_1, line_8e_row_12);
    for (const Item& item : items) item.difference = item.amount_on_k1 - item.amount_reported;
}
