// The directory browser: lists the entries that match the pattern at `name_at`
// in edit_buffer, lets the preparer move, sort, mark and enter directories, and
// writes the chosen file name back at `name_at`.
#pragma once
#include <string>

// Returns name_at with the chosen name in edit_buffer, or -1. message_code is 0
// on a choice, 1 after Esc, 3 after Enter on no usable entry, 2 when nothing
// matched.
int browse_directory(int name_at);

// 1 when `name` matches the 8.3-style pattern (`*` any run, `?` one character or
// none, name and extension matched separately, letters without regard to case).
int wildcard_match(const std::string& pattern, const std::string& name);

// MS-DOS packed directory date and time of a modification time.
unsigned dos_date_of(long long unix_time);
unsigned dos_time_of(long long unix_time);
