// The texts the tool prints on request: --help, --version and --list.
#pragma once

#include <string>

std::string HelpText();
std::string VersionText();
// The 60 presets: number, caption, tile labels, and which are chiral.
std::string PresetListText();
