// Placeholder until client files land.
#include "files/client_file.h"

void file_retrieve() {}
void file_save() {}
void file_list() {}
void file_directory() {}
void file_name() {}
int write_client_file(const std::string&) { return 0; }
int read_client_file(const std::string&) { return 0; }
int check_file_name(const std::string&) { return 0; }
int resolve_path(int, int) { return -1; }
