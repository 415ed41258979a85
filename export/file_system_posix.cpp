// Writing files all or nothing on Linux (and any POSIX system): a temporary
// sibling made by mkstemp, written and fsync'ed; the previous file kept as a
// second hard link while the new one is renamed over it; the folder
// fsync'ed after the rename, since the rename is recorded in the folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "export/atomic_file.h"
#include "export/file_system.h"

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Failure(const std::string& path, int code) { return "cannot write '" + path + "': " + std::strerror(code); }

// The longest name the folder takes, in bytes.
std::size_t LongestName(const std::string& folder) {
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// ".NAME.TAG" beside `path`, with `room` bytes left for a unique ending: the
// name cut short (at a character, not inside one) where the whole would be
// longer than the folder takes, so that any name the target may have has a
// sibling too.
std::string SiblingStem(const std::string& path, const std::string& tag, std::size_t room) {
    const std::string folder = FolderOf(path);
    std::string name = NameOf(path);
    const std::size_t longest = LongestName(folder);
    const std::size_t fixed = 2 + tag.size() + room;  // the two dots, the tag, the ending
    if (name.size() + fixed > longest) {
        std::size_t keep = longest > fixed ? longest - fixed : 0;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) --keep;
        name.resize(keep);
    }
    const std::size_t slash = path.find_last_of('/');
    const std::string folderPart = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    return folderPart + "." + name + "." + tag;
}

// mkstemp makes a private file; the result should carry the usual rights.
void GiveUsualRights(int descriptor) {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
}

bool WriteAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool CanWriteAt(const std::string& path, std::string& error) {
    struct stat info = {};
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        error = "cannot write '" + path + "': it is a folder; give a file name";
        return false;
    }
    const std::string folder = FolderOf(path);
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = "cannot write '" + path + "': there is no folder '" + folder + "'";
        return false;
    }
    const std::size_t longest = LongestName(folder);
    if (NameOf(path).size() > longest) {
        error = "cannot write '" + path + "': the name is longer than the " + std::to_string(longest) +
                " bytes a file name may have here";
        return false;
    }
    if (access(folder.c_str(), W_OK) != 0) {
        error = "cannot write '" + path + "': the folder '" + folder + "' is not writable";
        return false;
    }
    return true;
}

bool WriteTemporarySibling(const std::string& path, const std::string& bytes, std::string& temporary,
                           std::string& error) {
    const std::string pattern = SiblingStem(path, "XXXXXX", 0);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = mkstemp(name.data());
    if (descriptor < 0) {
        error = Failure(path, errno);
        return false;
    }
    GiveUsualRights(descriptor);
    // On the disk before it is renamed over anything: a target replaced and
    // then lost to a power cut would otherwise be left empty.
    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    const int code = errno;
    if (close(descriptor) != 0 || !written) {
        error = Failure(path, written ? errno : code);
        unlink(name.data());
        return false;
    }
    temporary = name.data();
    return true;
}

bool KeepPrevious(const std::string& path, std::string& kept, std::string& error) {
    kept.clear();
    struct stat info = {};
    if (lstat(path.c_str(), &info) != 0) return true;  // nothing there to keep
    std::random_device seed;
    std::mt19937 draw(seed());
    const std::string stem = SiblingStem(path, "old", 7);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char ending[8];
        std::snprintf(ending, sizeof ending, ".%06x", static_cast<unsigned>(draw() & 0xFFFFFFu));
        const std::string candidate = stem + ending;
        if (link(path.c_str(), candidate.c_str()) == 0) {
            kept = candidate;
            return true;
        }
        if (errno == EEXIST) continue;
        // A file system without hard links: the previous file is moved aside
        // instead, and the target is missing until the new one is moved in.
        if (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK) {
            if (rename(path.c_str(), candidate.c_str()) == 0) {
                kept = candidate;
                return true;
            }
        }
        error = Failure(path, errno);
        return false;
    }
    error = Failure(path, EEXIST);
    return false;
}

bool MoveOver(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = Failure(to, errno);
        return false;
    }
    return true;
}

void RemoveIfThere(const std::string& path) {
    if (!path.empty()) unlink(path.c_str());
}

bool FlushFolderOf(const std::string& path, std::string& error) {
    const int folder = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        error = Failure(path, errno);
        return false;
    }
    const bool flushed = fsync(folder) == 0 || errno == EINVAL;  // some file systems cannot flush a folder
    const int code = errno;
    close(folder);
    if (!flushed) error = Failure(path, code);
    return flushed;
}
