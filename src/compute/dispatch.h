// Form index -> form computation.
#pragma once

using FormComputation = void (*)();

inline constexpr int dispatch_form_count = 41;  // form indexes 0..40

// The computation of a form; null for forms that hold only what the preparer types
// (and for indexes without a form).
FormComputation form_computation(int form);
