// Reading and writing the page's address: strict, so that a mistyped link
// says what is wrong instead of showing something else.
#include "web/page_address.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <iterator>
#include <vector>

#include "render/view_state.h"

namespace {

constexpr int PolarLimit = 90;
constexpr int HalfTurn = 180;
// A part longer than this is no number or letter list the program writes.
constexpr std::size_t LongestPart = 64;

struct Range {
    int least;
    int most;
};

// The number keys of the address, in the order they are written.
struct NumberKey {
    const char* name;
    int PageAddress::*field;
    Range range;
    const char* meaning;
};

// clang-format off
const NumberKey NumberKeys[] = {
    // name     field                     range                       meaning
    {"lat",     &PageAddress::latitude,   {-PolarLimit, PolarLimit},  "latitude"},
    {"lon",     &PageAddress::longitude,  {1 - HalfTurn, HalfTurn},   "longitude"},
    {"dist",    &PageAddress::distance,   {INT_MIN, INT_MAX},         "distance"},
    {"yaw",     &PageAddress::yaw,        {1 - HalfTurn, HalfTurn},   "yaw"},
    {"pitch",   &PageAddress::pitch,      {-PolarLimit, PolarLimit},  "pitch"},
    {"roll",    &PageAddress::roll,       {1 - HalfTurn, HalfTurn},   "roll"},
    {"clip",    &PageAddress::clip,       {NearestClip, FarthestClip}, "clip distance"},
};
// clang-format on

// A preset's name: its caption up to the first ':' or space ("47l" of "47l: Ef1l").
std::string_view PresetName(const Preset& preset) {
    const std::string_view caption = preset.caption;
    return caption.substr(0, caption.find_first_of(": "));
}

int FindPreset(std::string_view name) {
    for (int row = 0; row < PresetCount; ++row) {
        if (PresetName(PresetTable[row]) == name) {
            return row;
        }
    }
    return -1;
}

// An integer as the program writes it: an optional '-' and digits, nothing else.
bool ReadInteger(std::string_view text, int* value) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, *value);
    return error == std::errc{} && stop == end;
}

bool ReadTiles(std::string_view letters, std::array<unsigned char, TileCount>* tiles) {
    tiles->fill(0);
    for (const char letter : letters) {
        const int tile = letter - 'A';
        if (tile < 0 || tile >= TileCount || (*tiles)[static_cast<std::size_t>(tile)] != 0) {
            return false;
        }
        (*tiles)[static_cast<std::size_t>(tile)] = 1;
    }
    return true;
}

std::string Refusal(std::string_view part, const std::string& why) {
    return "The address part \"" + std::string(part) + "\" " + why + ": showing the start view.";
}

std::string RangeText(const Range& range) { return std::to_string(range.least) + " to " + std::to_string(range.most); }

// Reads one "key=value" part into the address; a line saying what is wrong otherwise.
std::string ReadPart(std::string_view part, PageAddress* address, std::vector<std::string_view>* seen) {
    if (part.size() > LongestPart) {
        return Refusal(part.substr(0, LongestPart), "is too long");
    }
    const std::size_t equals = part.find('=');
    if (equals == std::string_view::npos) {
        return Refusal(part, "has no \"=\"");
    }
    const std::string_view key = part.substr(0, equals);
    const std::string_view value = part.substr(equals + 1);
    if (std::find(seen->begin(), seen->end(), key) != seen->end()) {
        return Refusal(part, "repeats \"" + std::string(key) + "\"");
    }
    seen->push_back(key);
    if (key == "preset" || key == "tiles") {
        if (address->preset >= 0 || address->handMade) {
            return Refusal(part, "names a second selection (a preset or tiles, not both)");
        }
        if (key == "preset") {
            address->preset = FindPreset(value);
            return address->preset >= 0 ? std::string() : Refusal(part, "names no preset (1 to 59, or 47l)");
        }
        address->handMade = true;
        return ReadTiles(value, &address->tiles)
                   ? std::string()
                   : Refusal(part, "is not a list of tile letters (A to W, each at most once)");
    }
    for (const NumberKey& row : NumberKeys) {
        if (key != row.name) {
            continue;
        }
        int number = 0;
        if (!ReadInteger(value, &number)) {
            return Refusal(part, "is not a whole number");
        }
        if (number < row.range.least || number > row.range.most) {
            return Refusal(part, "is out of range (" + std::string(row.meaning) + " " + RangeText(row.range) + ")");
        }
        address->*row.field = number;
        return {};
    }
    return Refusal(part, "is unknown (preset, tiles, lat, lon, dist, yaw, pitch, roll or clip)");
}

bool SameTiles(const std::array<unsigned char, TileCount>& a, const std::array<unsigned char, TileCount>& b) {
    return std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return (x != 0) == (y != 0); });
}

std::array<unsigned char, TileCount> StartTiles() {
    std::array<unsigned char, TileCount> tiles{};
    tiles[0] = 1;  // the icosahedron alone
    return tiles;
}

}  // namespace

PageAddress::PageAddress() : distance(StartDistance), clip(StartClip) {}

AddressReading ReadPageAddress(std::string_view fragment) {
    AddressReading reading;
    std::vector<std::string_view> seen;
    while (!fragment.empty()) {
        const std::size_t ampersand = fragment.find('&');
        const std::string_view part = fragment.substr(0, ampersand);
        fragment = ampersand == std::string_view::npos ? std::string_view() : fragment.substr(ampersand + 1);
        if (part.empty()) {
            continue;
        }
        reading.problem = ReadPart(part, &reading.address, &seen);
        if (!reading.problem.empty()) {
            reading.address = PageAddress();
            return reading;
        }
    }
    return reading;
}

std::string WritePageAddress(const PageAddress& address) {
    std::vector<std::string> parts;
    if (address.preset >= 0 && address.preset < PresetCount) {
        parts.push_back("preset=" + std::string(PresetName(PresetTable[address.preset])));
    } else if (address.handMade) {
        std::string letters;
        for (int tile = 0; tile < TileCount; ++tile) {
            if (address.tiles[static_cast<std::size_t>(tile)] != 0) {
                letters += static_cast<char>('A' + tile);
            }
        }
        parts.push_back("tiles=" + letters);
    }
    const PageAddress start;
    for (const NumberKey& row : NumberKeys) {
        if (address.*row.field != start.*row.field) {
            parts.push_back(std::string(row.name) + "=" + std::to_string(address.*row.field));
        }
    }
    std::string written;
    for (const std::string& part : parts) {
        written += (written.empty() ? "" : "&") + part;
    }
    return written;
}

PageAddress CurrentPageAddress(const std::array<unsigned char, TileCount>& shownTiles, const char* shownLabel) {
    PageAddress address;
    const bool startLabel = std::strcmp(shownLabel, StartPresetLabel) == 0;
    for (int row = 0; row < PresetCount && !startLabel; ++row) {
        if (std::strncmp(shownLabel, PresetTable[row].caption, PresetLabelSize - 1) == 0 &&
            SameTiles(shownTiles, PresetFlags(PresetTable[row].letters))) {
            address.preset = row;
        }
    }
    if (address.preset < 0 && !(startLabel && SameTiles(shownTiles, StartTiles()))) {
        address.handMade = true;
        address.tiles = shownTiles;
    }
    address.latitude = latitude;
    address.longitude = longitude;
    address.distance = distance;
    address.yaw = yaw;
    address.pitch = pitch;
    address.roll = roll;
    address.clip = clip;
    return address;
}

void ApplyPageAddress(const PageAddress& address) {
    if (address.preset >= 0 && address.preset < PresetCount) {
        const Preset& preset = PresetTable[address.preset];
        ApplyPreset(preset.letters);
        // As the selector copies a button's caption: at most 32 characters.
        std::strncpy(PresetLabel, preset.caption, PresetLabelSize - 1);
        PresetLabel[PresetLabelSize - 1] = '\0';
    } else if (address.handMade) {
        std::copy(address.tiles.begin(), address.tiles.end(), std::begin(TileFlags));
    }
    latitude = address.latitude;
    longitude = address.longitude;
    distance = address.distance;
    yaw = address.yaw;
    pitch = address.pitch;
    roll = address.roll;
    clip = address.clip;
    // A turned gaze is one a gaze key made; the program shows its numbers then.
    lookAround = yaw != 0 || pitch != 0 || roll != 0 ? 1 : 0;
}
