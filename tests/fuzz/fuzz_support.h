// What the fuzz harnesses share: a program started once on the headless backend
// in a directory of its own, and the checks that must hold after any input.
#pragma once
#include <string>

// Starts (or restarts) the program with the built layout file, from a fresh
// return, in the harness's own temporary directory: without a settings file,
// or with the one a harness wrote there. A few Esc keys are scripted first, to
// acknowledge a message start-up may show.
void fuzz_start_program(bool with_settings_file = false);
// Shuts the harness inside its temporary directory (chroot) when it runs as
// root, so that keys reaching the File commands cannot write anywhere else and
// no shell exists. Returns 1 when shut in, 0 when the system does not allow it.
int fuzz_enclose();
// Goes back to the harness's directory: the fuzzer writes its new inputs into
// a corpus named relative to it, after the keys of an input may have moved the
// current directory. Every harness calls it before it returns.
void fuzz_input_done();
// Aborts (a finding) when the store is not in strictly ascending key order,
// holds a key twice, links its cells inconsistently, or holds a text the
// program could not save and read back (empty, over 77 characters, a control
// byte).
void check_store_sound(const char* where);
// The return as the client file's bytes.
std::string store_as_client_bytes();
// Aborts with a message when `ok` is false.
void fuzz_require(bool ok, const char* what);
