// The steps of writing files all or nothing, each system its own way
// (file_system_posix.cpp, file_system_windows.cpp); atomic_file.cpp puts
// them together. Every failure comes back as "cannot write 'PATH': REASON".
#pragma once

#include <string>

// Writes `bytes` to a new file beside `path`, flushed to the disk; its name
// in `temporary`.
bool WriteTemporarySibling(const std::string& path, const std::string& bytes, std::string& temporary,
                           std::string& error);
// Keeps what `path` holds under a second name beside it, in `kept`, so that
// it can be put back by moving `kept` over `path`; `kept` is empty when
// there is nothing at `path`. On Linux the file stays at `path` too (a
// second hard link); on Windows it is moved aside until the new one is in.
bool KeepPrevious(const std::string& path, std::string& kept, std::string& error);
// Moves `from` over `to` (replacing it), the move itself made to last.
bool MoveOver(const std::string& from, const std::string& to, std::string& error);
// Removes a file this call made, if it is there.
void RemoveIfThere(const std::string& path);
// Makes the moves into the folder of `path` last, where the system needs
// the folder flushed as well as the file.
bool FlushFolderOf(const std::string& path, std::string& error);
