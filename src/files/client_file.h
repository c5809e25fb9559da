// Client data files: one text line per cell in key order.
#pragma once
#include <string>

#include "shell/effect.h"

struct FileState {
    std::string list_pattern = "*.*";  // offered by List
};

extern FileState files;

void reset_file_state();

// The File menu commands; each asks on rows 1 and 2.
// Retrieve and Save close the menu once a file name was taken; a retrieved
// return is shown from the first form.
Effect file_retrieve();
Effect file_save();
void file_list();
void file_directory();
void file_name();

// Writes the whole return to `name` (replacing it only once complete); returns 1
// on success, 0 on failure (reported).
int write_client_file(const std::string& name);
// Replaces the return by the file's contents. Returns 0 when the file could not
// be opened (the return is unchanged), 1 when loaded, 2 when loaded without some
// malformed lines (reported), 3 when memory ran out (the return is empty).
int read_client_file(const std::string& name);
// Writes every cell to `path` with no screen output: 0 done, 1 not created,
// 2 not completely written.
int write_cells_to(const std::string& path);
// 1 when the text is a valid file name.
int check_file_name(const std::string& text);
// Interprets edit_buffer as a path; returns where the file-name part begins, or -1
// when the path cannot be used or the browser was left without a choice.
int resolve_path(int list, int no_browse);

// Writes the return to the recovery file beside the client file (used when the
// terminal goes away); returns its path, or an empty text when it failed.
std::string write_recovery_file();
