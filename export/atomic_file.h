// The files one call writes appear whole or not at all, and all together or
// none of them: each is written beside its target under a temporary name
// and flushed to the disk, and only when every one is written are they
// moved over their targets. A move that fails puts back every target
// already replaced, so that a failed call leaves each target as it was.
#pragma once

#include <string>
#include <vector>

// Whether a file could be written at `path`: its folder exists and is
// writable, the path is not a folder, and the name is one the system takes
// as given (its length; on Windows its characters and device names); false
// with a message that says why.
bool CanWriteAt(const std::string& path, std::string& error);

struct FileToWrite {
    std::string path;
    std::string bytes;
};

// Writes every file, all or none; false with the first failure's message.
bool WriteFilesTogether(const std::vector<FileToWrite>& files, std::string& error);
