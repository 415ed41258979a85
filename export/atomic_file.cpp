#include "export/atomic_file.h"

#include "export/file_system.h"

namespace {

// A target moved over: what it held before, kept beside it ("" when it was
// not there).
struct Replaced {
    std::string path;
    std::string kept;
};

// Puts back every replaced target, the last first, so that a path named
// twice gets back what it held before the first.
void PutBack(const std::vector<Replaced>& replaced) {
    std::string ignored;
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
        if (it->kept.empty()) {
            RemoveIfThere(it->path);
        } else {
            MoveOver(it->kept, it->path, ignored);
            // Where the old file was kept as a second link and is still in
            // place, the move of one link over the other leaves both.
            RemoveIfThere(it->kept);
        }
        FlushFolderOf(it->path, ignored);
    }
}

void RemoveAll(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) RemoveIfThere(path);
}

}  // namespace

bool WriteFilesTogether(const std::vector<FileToWrite>& files, std::string& error) {
    std::vector<std::string> temporaries;
    for (const FileToWrite& file : files) {
        std::string temporary;
        if (!WriteTemporarySibling(file.path, file.bytes, temporary, error)) {
            RemoveAll(temporaries);
            return false;
        }
        temporaries.push_back(temporary);
    }
    std::vector<Replaced> replaced;
    for (std::size_t k = 0; k < files.size(); ++k) {
        Replaced target{files[k].path, {}};
        if (!KeepPrevious(target.path, target.kept, error)) {
            PutBack(replaced);
            RemoveAll({temporaries.begin() + static_cast<std::ptrdiff_t>(k), temporaries.end()});
            return false;
        }
        if (!MoveOver(temporaries[k], target.path, error)) {
            // This target too gets back what was kept of it.
            replaced.push_back(target);
            PutBack(replaced);
            RemoveAll({temporaries.begin() + static_cast<std::ptrdiff_t>(k), temporaries.end()});
            return false;
        }
        replaced.push_back(target);
    }
    for (const Replaced& target : replaced) {
        if (!FlushFolderOf(target.path, error)) {
            PutBack(replaced);
            return false;
        }
    }
    for (const Replaced& target : replaced) RemoveIfThere(target.kept);
    return true;
}
