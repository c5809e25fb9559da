// Files written so that a power cut or a crash leaves either the old file or the
// complete new one: the new contents go to a temporary file, which is flushed to
// the disk, renamed over the old file, and the directory flushed after it.
#pragma once
#include <string>
#include <string_view>

// Writes `bytes` to `path` in one call and flushes them to the disk: 0 done,
// 1 not created, 2 not completely written.
int write_flushed(const std::string& path, std::string_view bytes);
// Writes `bytes` to `temp` as write_flushed does, then renames it over `target`
// and flushes the directory that holds them: 0 done, 1 `temp` not created, 2 not
// completely written, 3 not renamed. On 2 or 3 the temporary file is removed.
int write_replacing(const std::string& target, const std::string& temp, std::string_view bytes);
