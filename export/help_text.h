// The texts the tool prints on request: --help, --version and --list.
#pragma once

#include <string>

// `drawsPictures`: whether this build writes PNG files, the sheet and the
// net as PDF; a build that does not leaves them and the view options out.
std::string HelpText(bool drawsPictures);
std::string VersionText();
// The 60 presets: number, caption, tile labels, and which are chiral.
std::string PresetListText();
