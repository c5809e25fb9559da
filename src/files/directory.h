// Changing the working directory.
#pragma once
#include <string>

// Changes to `path` ("\" is taken as "/"); returns 1 on success, 0 on failure
// (not reported).
int change_directory(const std::string& path);
// The working directory.
std::string working_directory();
