#include "compute/dispatch.h"

#include "compute/form_1040.h"
#include "compute/schedules.h"
#include "forms_compute/forms_compute.h"

namespace {

// Indexed by form index. A null entry is a form that holds only typed values:
// Schedule R, Forms 1116, 3468, 4136, 4972, 5695, 5884, 8271, 8275, 8283, 1040X.
const FormComputation computations[dispatch_form_count] = {
    nullptr,                  //  0 filler
    compute_form_1040,        //  1 Form 1040
    compute_schedule_a,       //  2 Schedule A
    compute_schedule_b,       //  3 Schedule B
    compute_schedule_c,       //  4 Schedule C
    compute_schedule_d,       //  5 Schedule D
    compute_schedule_e,       //  6 Schedule E
    compute_schedule_f,       //  7 Schedule F
    nullptr,                  //  8 Schedule R
    compute_schedule_se,      //  9 Schedule SE
    nullptr,                  // 10 Form 1116
    compute_form_2106,        // 11 Form 2106
    compute_form_2119,        // 12 Form 2119
    compute_form_2210,        // 13 Form 2210
    compute_form_2441,        // 14 Form 2441
    nullptr,                  // 15 Form 3468
    compute_form_3800,        // 16 Form 3800
    compute_form_3903,        // 17 Form 3903
    nullptr,                  // 18 Form 4136
    compute_form_4255,        // 19 Form 4255
    compute_form_4562,        // 20 Form 4562
    compute_form_4684,        // 21 Form 4684
    compute_form_4797,        // 22 Form 4797
    compute_form_4868,        // 23 Form 4868
    compute_form_4952,        // 24 Form 4952
    nullptr,                  // 25 Form 4972
    nullptr,                  // 26 Form 5695
    nullptr,                  // 27 Form 5884
    compute_form_6198,        // 28 Form 6198
    compute_form_6251,        // 29 Form 6251
    compute_form_6252,        // 30 Form 6252
    compute_form_8082,        // 31 Form 8082
    nullptr,                  // 32 Form 8271
    nullptr,                  // 33 Form 8275
    nullptr,                  // 34 Form 8283
    compute_form_8582,        // 35 Form 8582
    compute_form_8598,        // 36 Form 8598
    compute_form_8606,        // 37 Form 8606
    compute_form_8615,        // 38 Form 8615
    nullptr,                  // 39 Form 1040X
    compute_generic_schedule, // 40 generic schedule
};

}  // namespace

FormComputation form_computation(int form) {
    return form >= 0 && form < dispatch_form_count ? computations[form] : nullptr;
}
