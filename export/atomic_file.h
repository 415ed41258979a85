// Files appear whole or not at all: everything is written beside the target
// under a temporary name and renamed over it at the end.
#pragma once

#include <string>

// Whether a file could be written at `path` (its folder exists and is
// writable, and the path is not a folder); false with a message otherwise.
bool CanWriteAt(const std::string& path, std::string& error);

// Writes `bytes` to `path` through a temporary file beside it.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error);

