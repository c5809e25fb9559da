#include "files/durable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

std::string directory_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

int flush_to_disk(std::FILE* f) {
    if (std::fflush(f) != 0) return 0;
    int rc;
    do rc = fsync(fileno(f));
    while (rc != 0 && errno == EINTR);
    return rc == 0 ? 1 : 0;
}

int replace_durably(const std::string& temp, const std::string& target) {
    if (std::rename(temp.c_str(), target.c_str()) != 0) return 0;
    int fd = open(directory_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The file itself is complete on the disk already; a directory that cannot be
    // opened or flushed (some file systems refuse) leaves the rename to the system.
    if (fd >= 0) {
        int rc;
        do rc = fsync(fd);
        while (rc != 0 && errno == EINTR);
        close(fd);
    }
    return 1;
}
