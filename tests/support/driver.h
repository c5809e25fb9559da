// Drives the whole program through the headless backend: scripted keys in,
// screen rows out.
#pragma once
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/keys.h"

// Resets every subsystem, selects the headless backend and starts the program with
// the built layout file (from a temporary working directory). Returns 0 when the
// worksheet is up.
int start_program();
// Runs the worksheet loop until the script is used up (or the program quits).
// Returns 1 when the program quit, 2 when the terminal went away (script_hangup).
int run_script();
// Convenience: type text / press keys, then run.
void type(const std::string& text);
void press(BiosKey key, int times = 1);
// The 25 screen rows.
std::vector<std::string> screen();
// Working directory of the running test program.
std::string test_dir();
