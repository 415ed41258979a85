// The US keyboard layout: letters and digits are keys named by their own
// characters, the other printing characters sit on the digit row and the
// punctuation keys, unshifted or shifted.
#include "platform/core/us_layout.h"

namespace {

struct PunctuationKey {
    char plain;
    char shifted;
    WORD vk;
};
// clang-format off
constexpr PunctuationKey PunctuationKeys[] = {
    {';', ':', 0xBA},   // VK_OEM_1
    {'=', '+', 0xBB},   // VK_OEM_PLUS
    {',', '<', 0xBC},   // VK_OEM_COMMA
    {'-', '_', 0xBD},   // VK_OEM_MINUS
    {'.', '>', 0xBE},   // VK_OEM_PERIOD
    {'/', '?', VK_OEM_2},
    {'`', '~', 0xC0},   // VK_OEM_3
    {'[', '{', 0xDB},   // VK_OEM_4
    {'\\', '|', 0xDC},  // VK_OEM_5
    {']', '}', 0xDD},   // VK_OEM_6
    {'\'', '"', 0xDE},  // VK_OEM_7
};
// clang-format on
constexpr char ShiftedDigits[] = ")!@#$%^&*(";  // Shift with '0' .. '9'

}  // namespace

bool UsLayoutKeyOf(char character, LayoutKey* key) {
    if (key == nullptr) return false;
    const char c = character;
    if (c >= 'a' && c <= 'z') {
        *key = LayoutKey{static_cast<WORD>('A' + (c - 'a')), false};
        return true;
    }
    if (c >= 'A' && c <= 'Z') {
        *key = LayoutKey{static_cast<WORD>(static_cast<unsigned char>(c)), true};
        return true;
    }
    if (c >= '0' && c <= '9') {
        *key = LayoutKey{static_cast<WORD>(static_cast<unsigned char>(c)), false};
        return true;
    }
    for (int digit = 0; digit < 10; ++digit) {
        if (ShiftedDigits[digit] == c) {
            *key = LayoutKey{static_cast<WORD>('0' + digit), true};
            return true;
        }
    }
    for (const PunctuationKey& row : PunctuationKeys) {
        if (row.plain == c || row.shifted == c) {
            *key = LayoutKey{row.vk, row.shifted == c};
            return true;
        }
    }
    switch (c) {
        case ' ': *key = LayoutKey{VK_SPACE, false}; return true;
        case '\t': *key = LayoutKey{VK_TAB, false}; return true;
        case '\r':
        case '\n': *key = LayoutKey{VK_RETURN, false}; return true;
        case '\b': *key = LayoutKey{VK_BACK, false}; return true;
        case '\x1b': *key = LayoutKey{VK_ESCAPE, false}; return true;
        default: return false;
    }
}
