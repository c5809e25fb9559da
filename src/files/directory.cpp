#include "files/directory.h"

#include <unistd.h>

int change_directory(const std::string& path) { return chdir(path.c_str()) == 0 ? 1 : 0; }
