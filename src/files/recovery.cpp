// The recovery file: when the terminal goes away (hang-up or termination), the
// return in memory is written beside the client file as NAME.rec, which Retrieve
// loads like any client file.
#include <string>

#include "files/client_file.h"
#include "files/directory.h"
#include "shell/shell_state.h"

std::string write_recovery_file() {
    std::string path = shell.current_file_path.empty() ? "client" : shell.current_file_path;
    for (char& c : path)
        if (c == '\\') c = '/';
    size_t slash = path.rfind('/');
    std::string dir = slash == std::string::npos ? working_directory() : path.substr(0, slash);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    if (name.empty()) name = "client";
    std::string target = (dir.empty() ? std::string() : dir + "/") + name + ".rec";
    if (write_cells_to(target) != 0) {
        // The client's directory may be gone or read-only: fall back to the
        // directory the program was started in.
        target = shell.startup_dir + "/" + name + ".rec";
        if (write_cells_to(target) != 0) return "";
    }
    return target;
}
