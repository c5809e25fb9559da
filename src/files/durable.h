// Files written so that a power cut or a crash leaves either the old file or the
// complete new one: the new contents go to a temporary file, which is flushed to
// the disk, renamed over the old file, and the directory flushed after it.
#pragma once
#include <cstdio>
#include <string>

// Flushes the stream's buffer and the file's data to the disk; 1 on success.
int flush_to_disk(std::FILE* f);
// Renames `temp` over `target` and flushes the directory that holds them, so that
// the new name is on the disk as well; 1 on success (the temporary file is left
// in place when the rename fails).
int replace_durably(const std::string& temp, const std::string& target);
