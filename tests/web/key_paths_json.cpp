// The keyboard paths through the menu bar and the tile selector that every
// backend's tests drive, printed as JSON for the browser tests: one table,
// kept in C++, played by each backend's tests in its own way.
//
//   key_paths_json
//       {"menuPaths": [...], "selectorPaths": [...], "ids": {...}}
//
// A key is {"vk", "modifiers", "text"}; vk 0 is a click on the bar's title
// named by text. "ids" names the numbers the rows use (commands, system
// commands, controls), so the tests can say which row expects what.

#include <cstdio>
#include <string>
#include <vector>

#include "geometry/selection.h"
#include "resources/ids.h"
#include "tests/support/menu_key_paths.h"

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;  // UTF-8 passes as it is
        }
    }
    return quoted + "\"";
}

std::string Keys(const std::vector<KeyStroke>& keys) {
    std::string out = "[";
    for (const KeyStroke& key : keys) {
        if (out.size() > 1) out += ", ";
        out += "{\"vk\": " + std::to_string(key.vk) + ", \"modifiers\": " + std::to_string(key.modifiers) +
               ", \"text\": " + Quoted(key.text) + "}";
    }
    return out + "]";
}

std::string Texts(const std::vector<std::string>& texts) {
    std::string out = "[";
    for (const std::string& text : texts) out += (out.size() > 1 ? ", " : "") + Quoted(text);
    return out + "]";
}

template <typename Number>
std::string Numbers(const std::vector<Number>& numbers) {
    std::string out = "[";
    for (const Number n : numbers) out += (out.size() > 1 ? ", " : "") + std::to_string(n);
    return out + "]";
}

const char* PlacedName(Placed placed) {
    switch (placed) {
        case Placed::Minimized: return "minimized";
        case Placed::Maximized: return "maximized";
        case Placed::Normal: break;
    }
    return "normal";
}

}  // namespace

int main() {
    std::printf("{\n  \"menuPaths\": [\n");
    const std::vector<MenuKeyPath>& menuPaths = MenuKeyPaths();
    for (std::size_t i = 0; i < menuPaths.size(); ++i) {
        const MenuKeyPath& p = menuPaths[i];
        std::printf(
            "    {\"name\": %s, \"keys\": %s, \"title\": %s, \"open\": %s, \"highlighted\": %s, "
            "\"command\": %u, \"windowKeyDowns\": %d, \"systemCommands\": %s, \"placed\": \"%s\"}%s\n",
            Quoted(p.name).c_str(), Keys(p.keys).c_str(), Quoted(p.title).c_str(), Texts(p.open).c_str(),
            Quoted(p.highlighted).c_str(), p.command, p.windowKeyDowns, Numbers(p.systemCommands).c_str(),
            PlacedName(p.placed), i + 1 < menuPaths.size() ? "," : "");
    }
    std::printf("  ],\n  \"selectorPaths\": [\n");
    const std::vector<DialogKeyPath>& selectorPaths = SelectorKeyPaths();
    for (std::size_t i = 0; i < selectorPaths.size(); ++i) {
        const DialogKeyPath& p = selectorPaths[i];
        std::printf("    {\"name\": %s, \"keys\": %s, \"focus\": %d, \"focusCaption\": %s, \"commands\": %s}%s\n",
                    Quoted(p.name).c_str(), Keys(p.keys).c_str(), p.focus,
                    p.focusCaption != nullptr ? Quoted(p.focusCaption).c_str() : "null", Numbers(p.commands).c_str(),
                    i + 1 < selectorPaths.size() ? "," : "");
    }
    std::printf(
        "  ],\n  \"ids\": {\"CommandAbout\": %u, \"CommandExit\": %u, \"CommandTileSelector\": %u, "
        "\"CommandStep1\": %u, \"CommandStep2\": %u, \"CommandStep5\": %u, \"SC_MINIMIZE\": %u, "
        "\"SC_MAXIMIZE\": %u, \"SC_RESTORE\": %u, \"IDOK\": %d, \"FirstTileBox\": %d, "
        "\"FirstPresetButton\": %d, \"LastPresetButton\": %d, \"systemMenuTitle\": %s}\n}\n",
        CommandAbout, CommandExit, CommandTileSelector, CommandStep1, CommandStep2, CommandStep5,
        static_cast<unsigned>(SC_MINIMIZE), static_cast<unsigned>(SC_MAXIMIZE), static_cast<unsigned>(SC_RESTORE), IDOK,
        FirstTileBox, FirstPresetButton, FirstPresetButton + PresetCount - 1, Quoted(SystemMenuTitle).c_str());
    return 0;
}
