// Writes the viewer's resources as a Windows resource script, from the same
// tables the window layer reads on Linux: the strings, the menu, the
// accelerators, the two dialog templates, the icons (as .ico files beside the
// script), a version record and the application manifest. The script is
// UTF-8 and says so (code page 65001), so the resource compiler stores every
// text as Unicode and the Japanese texts show on a Windows of any language.
//
//   morvat-resource-script OUTPUT-FOLDER VERSION
//     writes OUTPUT-FOLDER/morvat.rc, morvat.exe.manifest and icon-N.ico;
//     VERSION is the program's, e.g. 1.2
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

// A text as a resource-script string: quotes doubled, backslashes and line
// ends escaped.
std::string Quoted(const char* text) {
    std::string quoted = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        switch (*c) {
            case '"': quoted += "\"\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            default: quoted += *c; break;
        }
    }
    return quoted + "\"";
}

std::string Hex(DWORD value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

void WriteStrings(std::ostream& out, std::span<const StringResource> strings) {
    out << "STRINGTABLE\nBEGIN\n";
    for (const StringResource& s : strings) out << "    " << s.id << ", " << Quoted(s.text) << "\n";
    out << "END\n\n";
}

void WriteMenu(std::ostream& out, const MenuResource& menu) {
    out << menu.id << " MENU\nBEGIN\n";
    // Four spaces a level; a pop-up's BEGIN and END stand at its own level.
    const auto indentOf = [](std::size_t level) { return std::string(4 * level, ' '); };
    std::size_t depth = 0;
    for (const MenuEntry& entry : menu.entries) {
        // A pop-up's items end where a shallower entry begins.
        for (; depth > entry.depth; --depth) out << indentOf(depth) << "END\n";
        const std::string indent = indentOf(std::size_t{entry.depth} + 1);
        switch (entry.kind) {
            case MenuEntryKind::Popup:
                out << indent << "POPUP " << Quoted(entry.text) << "\n" << indent << "BEGIN\n";
                depth = std::size_t{entry.depth} + 1;
                break;
            case MenuEntryKind::Item: out << indent << "MENUITEM " << Quoted(entry.text) << ", " << entry.id << "\n"; break;
            case MenuEntryKind::Separator: out << indent << "MENUITEM SEPARATOR\n"; break;
        }
    }
    for (; depth > 0; --depth) out << indentOf(depth) << "END\n";
    out << "END\n\n";
}

void WriteAccelerators(std::ostream& out, const AcceleratorResource& table) {
    out << table.id << " ACCELERATORS\nBEGIN\n";
    for (const ACCEL& entry : table.entries) {
        out << "    ";
        if ((entry.fVirt & FVIRTKEY) != 0) {
            out << entry.key << ", " << entry.cmd << ", VIRTKEY";
        } else {
            const char key[2] = {static_cast<char>(entry.key), '\0'};
            out << Quoted(key) << ", " << entry.cmd << ", ASCII";
        }
        if ((entry.fVirt & FALT) != 0) out << ", ALT";
        if ((entry.fVirt & FSHIFT) != 0) out << ", SHIFT";
        if ((entry.fVirt & FCONTROL) != 0) out << ", CONTROL";
        out << "\n";
        // The layer's tables end at the marked entry, as a compiled table does.
        if ((entry.fVirt & ACCEL_END_MARK) != 0) break;
    }
    out << "END\n\n";
}

void WriteDialog(std::ostream& out, const DialogTemplate& dialog) {
    out << dialog.id << " DIALOG " << dialog.x << ", " << dialog.y << ", " << dialog.cx << ", " << dialog.cy << "\n"
        << "STYLE " << Hex(dialog.style) << "\n"
        << "CAPTION " << Quoted(dialog.caption) << "\n"
        << "FONT " << dialog.pointSize << ", " << Quoted(dialog.fontName) << "\nBEGIN\n";
    for (const DialogControlTemplate& control : dialog.controls) {
        // An icon control names its icon by number, unquoted.
        const bool icon = std::string(control.className) == StaticClass && (control.style & 0x1F) == SS_ICON;
        out << "    CONTROL " << (icon ? std::string(control.text) : Quoted(control.text)) << ", " << control.id << ", "
            << Quoted(control.className) << ", " << Hex(control.style) << ", " << control.x << ", " << control.y << ", "
            << control.cx << ", " << control.cy << "\n";
    }
    out << "END\n\n";
}

void PutWord(std::string& bytes, unsigned value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
}

void PutLong(std::string& bytes, std::uint32_t value) {
    PutWord(bytes, value & 0xFFFF);
    PutWord(bytes, value >> 16);
}

int Digit(char c) { return c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0'; }

// One icon image as a 32-bit top-down-stored-bottom-up DIB with its mask.
std::string IconImageBytes(const IconImage& image) {
    const int size = image.size;
    std::string bytes;
    PutLong(bytes, 40);            // BITMAPINFOHEADER
    PutLong(bytes, static_cast<std::uint32_t>(size));
    PutLong(bytes, static_cast<std::uint32_t>(2 * size));  // colour and mask
    PutWord(bytes, 1);
    PutWord(bytes, 32);
    for (int i = 0; i < 6; ++i) PutLong(bytes, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const std::uint32_t argb = image.palette[Digit(image.rows[y][x])];
            bytes += static_cast<char>(argb & 0xFF);          // blue
            bytes += static_cast<char>((argb >> 8) & 0xFF);   // green
            bytes += static_cast<char>((argb >> 16) & 0xFF);  // red
            bytes += static_cast<char>(argb >> 24);           // alpha
        }
    }
    // The mask: rows padded to 32 bits, a set bit where the alpha is 0.
    const int maskRow = ((size + 31) / 32) * 4;
    for (int y = size - 1; y >= 0; --y) {
        std::vector<unsigned char> row(static_cast<std::size_t>(maskRow), 0);
        for (int x = 0; x < size; ++x)
            if ((image.palette[Digit(image.rows[y][x])] >> 24) == 0)
                row[static_cast<std::size_t>(x / 8)] |= static_cast<unsigned char>(0x80U >> (x % 8));
        bytes.append(row.begin(), row.end());
    }
    return bytes;
}

std::string IconFileBytes(const IconResource& icon) {
    std::vector<std::string> images;
    for (const IconImage& image : icon.images) images.push_back(IconImageBytes(image));
    std::string bytes;
    PutWord(bytes, 0);
    PutWord(bytes, 1);  // an icon
    PutWord(bytes, static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = icon.images[i].size;
        bytes += static_cast<char>(size >= 256 ? 0 : size);
        bytes += static_cast<char>(size >= 256 ? 0 : size);
        bytes += '\0';  // no palette
        bytes += '\0';
        PutWord(bytes, 1);
        PutWord(bytes, 32);
        PutLong(bytes, static_cast<std::uint32_t>(images[i].size()));
        PutLong(bytes, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const std::string& image : images) bytes += image;
    return bytes;
}

// Common controls 6 for the current look of buttons and check boxes; aware
// of each monitor's scale, as the Linux build follows the desktop's; the A
// functions in UTF-8, as the program's texts are.
const char Manifest[] = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="morvat" version="@VERSION@.0.0"/>
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
  <application xmlns="urn:schemas-microsoft-com:asm.v3">
    <windowsSettings>
      <dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>
      <dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>
      <activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>
    </windowsSettings>
  </application>
</assembly>
)";

std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    out.close();
    if (!out) {
        std::fprintf(stderr, "morvat-resource-script: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// "1.2" as the four numbers of a version record: 1,2,0,0.
std::string VersionNumbers(const std::string& version) {
    std::string numbers = Replaced(version, ".", ",");
    int parts = 1;
    for (char c : numbers) parts += c == ',' ? 1 : 0;
    for (; parts < 4; ++parts) numbers += ",0";
    return numbers;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: morvat-resource-script OUTPUT-FOLDER VERSION\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::string version = argv[2];
    const ResourceModule& module = MorvatResources;

    std::ostringstream script;
    script << "// The viewer's resources, written from the tables in resources/ by\n"
              "// morvat-resource-script; edit those, not this.\n"
              "#pragma code_page(65001)\n\n"
              "1 24 \"morvat.exe.manifest\"\n\n";
    WriteStrings(script, module.strings);
    for (const MenuResource& menu : module.menus) WriteMenu(script, menu);
    for (const AcceleratorResource& table : module.accelerators) WriteAccelerators(script, table);
    for (const DialogTemplate& dialog : module.dialogs) WriteDialog(script, dialog);
    for (const IconResource& icon : module.icons) {
        std::string file = "icon-";
        file += std::to_string(icon.id);
        file += ".ico";
        std::string path = folder;
        path += '/';
        path += file;
        if (!WriteFile(path, IconFileBytes(icon))) return 1;
        script << icon.id << " ICON " << Quoted(file.c_str()) << "\n";
    }
    const std::string numbers = VersionNumbers(version);
    script << "\n1 VERSIONINFO\n"
           << "FILEVERSION " << numbers << "\nPRODUCTVERSION " << numbers << "\n"
           << "FILEOS 0x40004\nFILETYPE 0x1\nBEGIN\n"
           << "    BLOCK \"StringFileInfo\"\n    BEGIN\n        BLOCK \"041104B0\"\n        BEGIN\n"
           << "            VALUE \"FileDescription\", \"morvat: the 59 stellations of the icosahedron\"\n"
           << "            VALUE \"FileVersion\", " << Quoted(version.c_str()) << "\n"
           << "            VALUE \"InternalName\", \"morvat\"\n"
           << "            VALUE \"LegalCopyright\", \"MIT License\"\n"
           << "            VALUE \"OriginalFilename\", \"morvat.exe\"\n"
           << "            VALUE \"ProductName\", \"morvat\"\n"
           << "            VALUE \"ProductVersion\", " << Quoted(version.c_str()) << "\n"
           << "        END\n    END\n"
           << "    BLOCK \"VarFileInfo\"\n    BEGIN\n        VALUE \"Translation\", 0x411, 1200\n    END\nEND\n";
    if (!WriteFile(folder + "/morvat.rc", script.str())) return 1;
    if (!WriteFile(folder + "/morvat.exe.manifest", Replaced(Manifest, "@VERSION@", version))) return 1;
    return 0;
}
