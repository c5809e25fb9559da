// The path resolver shared by the File commands. "/" separates directories and a
// typed "\" is taken as one too. A drive prefix such as "A:" names no drive on
// this system: it is accepted and passed over, so "A:" is the current directory
// and "A:\TAX" is /TAX.
#include <algorithm>
#include <cctype>
#include <string>

#include "entry/editor.h"
#include "files/browser.h"
#include "files/client_file.h"
#include "files/directory.h"

int resolve_path(int list, int no_browse) {
    std::string& t = edit_buffer;
    if (t.empty()) return -1;
    std::replace(t.begin(), t.end(), '\\', '/');

    bool drive = t.size() >= 2 && std::isalpha(static_cast<unsigned char>(t[0])) && t[1] == ':';
    size_t wildcard = t.find_first_of("?*");
    bool has_wildcard = wildcard != std::string::npos;
    bool has_dot = t.find('.') != std::string::npos;

    // A bare drive is the current directory: browse all of it.
    if (drive && t.size() == 2) {
        if (no_browse) return 2;
        t += "*.*";
        if (browse_directory(2) < 0) return -1;
        return 2;
    }
    size_t start = drive ? 2 : 0;  // where the path proper begins
    int name_at = static_cast<int>(start);
    if (drive && t.size() > 2 && t[2] == '/') name_at = 3;

    size_t sep = t.rfind('/');
    if (sep != std::string::npos && sep >= start) {
        // The directory part, without its final separator unless it is the root.
        auto directory_of = [&](size_t last_sep) {
            std::string d = t.substr(start, last_sep + 1 - start);
            if (d.size() > 1) d.pop_back();
            return d;
        };
        if (has_wildcard || has_dot) {
            if (has_wildcard && wildcard < sep) return -1;
            if (!change_directory(directory_of(sep))) return -1;
            name_at = static_cast<int>(sep + 1);
        } else if (!change_directory(t.substr(start))) {
            if (!change_directory(directory_of(sep))) return -1;
            name_at = static_cast<int>(sep + 1);
            if (sep + 1 == t.size() && !no_browse) {
                wildcard = t.size();
                t += "*.*";
                has_wildcard = true;
            }
        } else {
            if (t.back() != '/') t += "/";
            name_at = static_cast<int>(t.size());
            wildcard = t.size();
            t += "*.*";
            has_wildcard = true;
        }
    }
    if ((has_wildcard || list) && !no_browse) {
        if (browse_directory(name_at) < 0) return -1;
    }
    return name_at;
}
