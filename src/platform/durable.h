// Files written so that a power cut or a crash leaves either the old file or the
// complete new one: the new contents go to a temporary file made beside the file
// it replaces (never one that was there before), which is flushed to the disk,
// renamed over the old file, and the directory flushed after it.
//
// What the name stands for decides the way:
// - a symbolic link is written through to the file it names, which may not
//   exist yet; the link stays as it is. In a folder others can write, only a
//   link of this user or of the folder's owner is followed; one that another
//   user planted is refused (EACCES);
// - a regular file, or no file, is replaced through the temporary file; a file
//   replaced keeps its permission bits (not set-user-ID, set-group-ID or
//   sticky), a new one takes the mode the caller gives; a file with several
//   names (hard links) gets a new one under this name, the others keep the old;
// - a character device or a FIFO (a printer, /dev/null, a pipe a program reads)
//   is written directly and never replaced; a FIFO nobody reads refuses at once;
// - a directory, a block device (a disk) or a socket is refused.
//
// The temporary file is named ".NAME.ledgra-XXXXXX" beside NAME. One left behind
// by a save that was killed is removed by the next save of NAME: only a regular
// file of that pattern, owned by this user and not held by a save in progress.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

// Whether writes are flushed to the disk before the rename (fsync). Always on in
// the program; the fuzz harnesses, which save thousands of returns a second
// into a directory thrown away afterwards, turn it off.
extern bool durable_flush_to_disk;

// Results of a durable write.
enum DurableResult : int {
    durable_done = 0,
    durable_not_created = 1,   // the temporary file (or the device) could not be opened
    durable_not_written = 2,   // a write or the flush failed (a full disk)
    durable_not_replaced = 3,  // the rename over the old file failed
    durable_refused = 4,       // the name is a directory, a disk or a socket
};

// Mode of a new client or recovery file: for the preparer only, as the return
// holds social security numbers and incomes.
constexpr mode_t private_file_mode = 0600;
// Mode of any other new file: what the umask allows of read and write for all.
mode_t public_file_mode();

// One durable write in steps, for a writer that must know early whether the file
// can be made (the PDF destination opens at the first byte and writes at the end).
// Destroying it before commit removes the temporary file.
class DurableFile {
public:
    DurableFile() = default;
    DurableFile(const DurableFile&) = delete;
    DurableFile& operator=(const DurableFile&) = delete;
    ~DurableFile() { abandon(); }

    // Makes the temporary file beside `target` (or opens the device it names).
    int begin(const std::string& target, mode_t new_mode);
    // Appends bytes; durable_not_written when the system took fewer.
    int write(std::string_view bytes);
    // Flushes, closes and puts the new file in place.
    int commit();
    // Closes and removes the temporary file, when there is one.
    void abandon();
    // The system's error number of the last failure (0 when none).
    int error() const { return error_; }

private:
    int fail(int result, int error);
    // begin's one look at the target; durable_retry when it changed meanwhile.
    int open_target(const std::string& target, mode_t new_mode);
    static constexpr int durable_retry = -1;
    int fd_ = -1;
    bool direct_ = false;  // a device or FIFO written in place
    bool pipe_ = false;    // ... and it is a FIFO
    std::string final_, temp_;
    int error_ = 0;
};

// The whole write in one call: a DurableResult, with the system's error number
// in `*error` when given.
int write_durably(const std::string& target, std::string_view bytes, mode_t new_mode, int* error = nullptr);
// The name the path stands for once its symbolic links are followed (the last
// one may name no file yet); the path itself when it is no link. `error` is set
// to ELOOP for links that never end, EACCES for a link another user planted in
// a folder others can write.
std::string link_destination(const std::string& path, int& error);
// Opens `path` where it is, without following a link at its last name, and
// checks that what was opened is the file `looked` describes (device, inode and
// type), or a regular file when `looked` is null (no file was there, and
// `flags` has O_CREAT). Someone who can write the folder may swap the name
// between the look and the open: then, as for a link found at the last name,
// the answer is looked_changed and the caller looks again. -1 with errno set
// when the open fails.
constexpr int looked_changed = -2;
int open_as_looked(const std::string& path, int flags, mode_t new_mode, const struct stat* looked);
// 1 when `entry` is a name the writer gives its temporary files beside `base`.
int is_temporary_name(std::string_view entry, std::string_view base);
