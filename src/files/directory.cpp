#include "files/directory.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

int change_directory(const std::string& path) {
    if (path.empty()) return 0;
    std::string p = path;
    std::replace(p.begin(), p.end(), '\\', '/');
    return chdir(p.c_str()) == 0 ? 1 : 0;
}

std::string working_directory() {
    char cwd[PATH_MAX];
    return getcwd(cwd, sizeof cwd) ? cwd : "";
}
