// Client data files: one text line per cell in key order.
#pragma once
#include <string>

// The File menu commands; each asks on rows 1 and 2.
void file_retrieve();
void file_save();
void file_list();
void file_directory();
void file_name();

// Writes the whole return to `name`; returns 1 on success, 0 on failure (reported).
int write_client_file(const std::string& name);
// Replaces the return by the file's contents; 1 on success, 0 on failure (reported).
int read_client_file(const std::string& name);
// 1 when the text is a valid file name.
int check_file_name(const std::string& text);
// Interprets edit_buffer as a path; returns where the file-name part begins, or -1
// when the path cannot be used or the browser was left without a choice.
int resolve_path(int list, int no_browse);
