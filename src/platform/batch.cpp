// The backend of the command-line modes: no terminal at all. The screen buffer
// is kept but never shown, and a question that should not arise in a batch run
// is answered with Esc at once, so nothing can wait for a key that never comes.
#include "platform/backend.h"

namespace {

void b_present() {}

int b_poll_key(BiosKey& key, int timeout_ms) {
    // No key is ever waiting (printing goes on between its lines); a key the
    // program waits for is Esc.
    if (timeout_ms == 0) return 0;
    key = BiosKey{27, 1};
    return 1;
}

void b_tone() {}
int b_has_colour() { return 0; }
void b_nothing() {}
int b_lock_flags() { return -1; }

Backend batch_impl{b_present, b_poll_key, b_tone,       b_has_colour, b_nothing,
                   b_nothing, b_nothing,  b_lock_flags, nullptr};

}  // namespace

Backend* batch_backend() { return &batch_impl; }
