// Build-time tool: writes the hicolor icons, the desktop entry and the
// AppStream metainfo into a folder the install rules take them from.
//
//   morvat_desktop_files <packaging source folder> <output folder>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "packaging/desktop_text.h"
#include "packaging/icon_images.h"
#include "resources/ids.h"
#include "resources/resources.h"

namespace fs = std::filesystem;

namespace {

// Template in the source folder, file written to the output folder.
struct TextFile {
    const char* templateName;
    const char* outputName;
};

// Both templates are filled with the same About line; each is read from the source folder and
// written under its output name.
const TextFile TextFiles[] = {
    {"morvat.desktop.in", "morvat.desktop"},
    {"morvat.metainfo.xml.in", "io.github.morvat.morvat.metainfo.xml"},
};

// This is a linear search over MorvatIcons; it returns null when no group has this id.
const IconResource* IconGroup(UINT id) {
    for (const IconResource& group : MorvatIcons) {
        if (group.id == id) {
            return &group;
        }
    }
    return nullptr;
}

bool Fail(const std::string& what) {
    std::fprintf(stderr, "morvat_desktop_files: %s\n", what.c_str());
    return false;
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::error_code error;
    // The error from creating folders is ignored here; if the folder is missing, the stream fails
    // to open and out.good() reports it after close.
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    // Fail always returns false, so this returns true only when writing and closing both
    // succeeded.
    return out.good() ? true : Fail("cannot write " + path.string());
}

bool WriteIcons(const fs::path& outputFolder) {
    const IconResource* group = IconGroup(IconLarge);
    if (group == nullptr) {
        return Fail("the viewer has no icon group " + std::to_string(IconLarge));
    }
    const fs::path hicolor = outputFolder / "icons" / "hicolor";
    for (const int size : DesktopIconSizes) {
        const QImage icon = DesktopIcon(*group, size);
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const fs::path path = hicolor / sizeName / "apps" / "morvat.png";
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        // The tool stops at the first size that cannot be made, and any PNGs written for earlier
        // sizes stay on disk.
        if (icon.isNull()) {
            return Fail("no " + sizeName + " icon can be made from icon group " +
                        std::to_string(IconLarge));
        }
        if (!icon.save(QString::fromStdString(path.string()), "PNG")) {
            return Fail("cannot write " + path.string());
        }
    }
    // The loop has already made size 32 successfully, so this image is not null; the SVG traces
    // the same pixels as the 32-pixel PNG.
    const QImage own = DesktopIcon(*group, 32);
    return WriteFile(hicolor / "scalable" / "apps" / "morvat.svg", SvgFromImage(own));
}

bool WriteTexts(const fs::path& sourceFolder, const fs::path& outputFolder) {
    // Without the line the tool fails before writing either text file.
    const char* aboutLine = AboutSecondLine(AboutControls);
    if (aboutLine == nullptr) {
        return Fail("the About box has no second text line");
    }
    for (const TextFile& file : TextFiles) {
        const fs::path source = sourceFolder / file.templateName;
        // The template is read in binary, so its bytes, line endings included, reach the output
        // unchanged apart from the substituted markers.
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            return Fail("cannot read " + source.string());
        }
        std::ostringstream text;
        text << in.rdbuf();
        if (!WriteFile(outputFolder / file.outputName, FillAboutLine(text.str(), aboutLine))) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvat_desktop_files <packaging source folder> <output folder>\n");
        return 2;
    }
    // Texts are written first, and && skips the icons when a text fails. Any failure gives exit
    // code 1, and a wrong argument count gives 2.
    const bool written = WriteTexts(argv[1], argv[2]) && WriteIcons(argv[2]);
    return written ? 0 : 1;
}
