#include "platform/durable.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

bool durable_flush_to_disk = true;

namespace {

constexpr std::string_view temp_infix = ".ledgra-";
constexpr size_t temp_suffix_length = 6;  // the XXXXXX that mkstemp fills

std::string directory_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string joined(const std::string& dir, const std::string& name) {
    return dir == "/" ? "/" + name : dir + "/" + name;
}

int sync_fd(int fd) {
    if (!durable_flush_to_disk) return 0;
    int rc;
    do rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

// Removes the temporary files an earlier save of `base` in `dir` left when it
// was stopped: regular files of the pattern owned by this user that no save
// holds locked. Anything else of that name is left where it is.
void remove_leftovers(const std::string& dir, const std::string& base) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return;
    DIR* d = ::fdopendir(dfd);
    if (!d) {
        ::close(dfd);
        return;
    }
    std::vector<std::string> names;
    while (dirent* e = ::readdir(d))
        if (is_temporary_name(e->d_name, base)) names.push_back(e->d_name);
    for (const std::string& n : names) {
        struct stat st;
        if (::fstatat(dfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        int fd = ::openat(dfd, n.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened;
        // A save still writing holds its file locked.
        if (::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dfd, n.c_str(), 0);
        ::close(fd);
    }
    ::closedir(d);
}

}  // namespace

mode_t public_file_mode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int is_temporary_name(std::string_view entry, std::string_view base) {
    size_t want = 1 + base.size() + temp_infix.size() + temp_suffix_length;
    if (base.empty() || entry.size() != want || entry[0] != '.') return 0;
    if (entry.substr(1, base.size()) != base) return 0;
    if (entry.substr(1 + base.size(), temp_infix.size()) != temp_infix) return 0;
    for (char c : entry.substr(want - temp_suffix_length)) {
        bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!alnum) return 0;
    }
    return 1;
}

namespace {

// A link is followed when this user made it, when the owner of its directory
// did, or when no one else could have put it there (the directory is writable
// by its owner only). In a folder others can write, a link planted by one of
// them under a name this user saves to (a client file, its recovery file) would
// make the save replace any file this user can write. The system's own
// protection covers only sticky folders such as /tmp.
bool link_trusted(const std::string& link, const struct stat& st) {
    if (st.st_uid == ::geteuid()) return true;
    struct stat dir;
    if (::stat(directory_of(link).c_str(), &dir) != 0) return false;
    return st.st_uid == dir.st_uid || (dir.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

std::string link_destination(const std::string& path, int& error) {
    error = 0;
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        if (!link_trusted(p, st)) {
            error = EACCES;
            return p;
        }
        std::vector<char> buf(PATH_MAX + 1);
        ssize_t n = ::readlink(p.c_str(), buf.data(), buf.size() - 1);
        if (n < 0) {
            error = errno;
            return p;
        }
        std::string to(buf.data(), static_cast<size_t>(n));
        p = !to.empty() && to[0] == '/' ? to : joined(directory_of(p), to);
    }
    error = ELOOP;
    return p;
}

int open_as_looked(const std::string& path, int flags, mode_t new_mode, const struct stat* looked) {
    int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, new_mode);
    if (fd < 0) return errno == ELOOP ? looked_changed : -1;
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    bool same = looked ? opened.st_dev == looked->st_dev && opened.st_ino == looked->st_ino &&
                             (opened.st_mode & S_IFMT) == (looked->st_mode & S_IFMT)
                       : S_ISREG(opened.st_mode);
    if (same) return fd;
    ::close(fd);
    return looked_changed;
}

int DurableFile::fail(int result, int error) {
    error_ = error;
    abandon();
    return result;
}

int DurableFile::begin(const std::string& target, mode_t new_mode) {
    abandon();
    error_ = 0;
    if (name_of(target).empty()) return fail(durable_not_created, EISDIR);
    // Someone who can write the folder may swap the name for something else
    // between the look and the open; what was opened is checked, and a name that
    // changed under the save is looked at again a few times before giving up.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int rc = open_target(target, new_mode);
        if (rc != durable_retry) return rc;
    }
    return fail(durable_not_created, EAGAIN);
}

int DurableFile::open_target(const std::string& target, mode_t new_mode) {
    int link_error = 0;
    final_ = link_destination(target, link_error);
    if (link_error) return fail(durable_not_created, link_error);
    struct stat st;
    bool exists = ::stat(final_.c_str(), &st) == 0;
    if (exists && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
        // Written where it is: a device node or a pipe is never replaced. The
        // FIFO opens without waiting, so one that nobody reads refuses (ENXIO)
        // instead of hanging the program.
        fd_ = open_as_looked(final_, O_WRONLY | O_NONBLOCK, 0, &st);
        if (fd_ == looked_changed) {
            fd_ = -1;
            return durable_retry;
        }
        if (fd_ < 0) return fail(durable_not_created, errno);
        int flags = ::fcntl(fd_, F_GETFL);
        if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
        direct_ = true;
        pipe_ = S_ISFIFO(st.st_mode);
        return durable_done;
    }
    if (exists && S_ISDIR(st.st_mode)) return fail(durable_refused, EISDIR);
    if (exists && !S_ISREG(st.st_mode)) return fail(durable_refused, EINVAL);
    // A file this user may not write (made read-only to keep a filed return as
    // it is, or another user's) is not replaced either, though the folder would
    // let the rename through.
    if (exists && ::faccessat(AT_FDCWD, final_.c_str(), W_OK, AT_EACCESS) != 0)
        return fail(durable_not_created, errno);

    std::string dir = directory_of(final_), base = name_of(final_);
    remove_leftovers(dir, base);
    std::string pattern = joined(dir, "." + base + std::string(temp_infix) + "XXXXXX");
    for (;;) {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // mkostemp creates the file with O_CREAT | O_EXCL: never a name that is
        // there, never through a link planted at it.
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0) return fail(durable_not_created, errno);
        temp_ = name.data();
        // Held until the new file is in place, so that another save of the same
        // file does not take this one for a leftover. That save may have taken
        // it already, between the create and the lock: then it has removed the
        // file, and a new one is made.
        int rc;
        do rc = ::flock(fd_, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) return fail(durable_not_created, errno);
        struct stat made;
        if (::fstat(fd_, &made) != 0) return fail(durable_not_created, errno);
        if (made.st_nlink > 0) break;
        ::close(fd_);
        fd_ = -1;
        temp_.clear();
    }
    // A replaced file keeps its permissions, but not set-user-ID, set-group-ID
    // or sticky bits, which mean nothing on a data file and would be handed to
    // this user's copy.
    mode_t mode = exists ? (st.st_mode & 0777) : new_mode;
    if (::fchmod(fd_, mode) != 0) return fail(durable_not_created, errno);
    return durable_done;
}

int DurableFile::write(std::string_view bytes) {
    if (fd_ < 0) return durable_not_written;
    // A pipe whose reader has gone is a write that failed (EPIPE), not a signal
    // that ends the program with the return unsaved.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (pipe_) ::sigaction(SIGPIPE, &ignore, &before);
    size_t done = 0;
    int rc = durable_done, error = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            rc = durable_not_written;
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (pipe_) ::sigaction(SIGPIPE, &before, nullptr);
    return rc == durable_done ? rc : fail(rc, error);
}

int DurableFile::commit() {
    if (fd_ < 0) return durable_not_written;
    if (direct_) {
        // A device or pipe keeps nothing to flush to a disk.
        int rc = ::close(fd_);
        fd_ = -1;
        if (rc != 0 && errno != EINTR) return fail(durable_not_written, errno);
        return durable_done;
    }
    if (sync_fd(fd_) != 0) return fail(durable_not_written, errno);
    // Renamed while still open and locked: closed first, another save of the
    // same file could take the temporary file for a leftover and remove it.
    if (::rename(temp_.c_str(), final_.c_str()) != 0) return fail(durable_not_replaced, errno);
    temp_.clear();
    // The file itself is complete on the disk already; a directory that cannot be
    // opened or flushed (some file systems refuse) leaves the rename to the system.
    int dfd = ::open(directory_of(final_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        sync_fd(dfd);
        ::close(dfd);
    }
    ::close(fd_);
    fd_ = -1;
    return durable_done;
}

void DurableFile::abandon() {
    // Removed before it is closed, while this save still holds it.
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    direct_ = false;
    pipe_ = false;
}

int write_durably(const std::string& target, std::string_view bytes, mode_t new_mode, int* error) {
    DurableFile f;
    int rc = f.begin(target, new_mode);
    if (rc == durable_done) rc = f.write(bytes);
    if (rc == durable_done) rc = f.commit();
    if (error) *error = f.error();
    return rc;
}
