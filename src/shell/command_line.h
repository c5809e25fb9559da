// The program's command line: the worksheet with a client file retrieved, and
// the modes that work without the screen (compute, check).
#pragma once

// Parses the arguments. Returns -1 when the interactive worksheet is to run
// (with `startup_file` set when a client file was named), else the exit status
// of a mode that ran to its end without the screen.
int run_command_line(int argc, char** argv, const char** startup_file);

// Retrieves `path` into the worksheet just started, as File, Retrieve would.
void retrieve_at_startup(const char* path);
