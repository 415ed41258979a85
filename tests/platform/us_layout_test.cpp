// The US layout the layer types characters with: the key and the Shift
// state of each kind of character, and the characters no key types.
#include <gtest/gtest.h>

#include "platform/core/us_layout.h"

namespace {

// Letters give their upper-case letter as the key, with Shift only for capitals. Shifted digit-row
// symbols use their digit's key. '\r' and '\n' both give VK_RETURN.
TEST(UsLayout, GivesTheKeyAndShiftThatTypeACharacter) {
    struct Case {
        char character;
        WORD vk;
        bool shift;
    };
    const Case cases[] = {
        {'a', 'A', false},  {'z', 'Z', false},      {'A', 'A', true},        {'Z', 'Z', true},
        {'0', '0', false},  {'9', '9', false},      {')', '0', true},        {'!', '1', true},
        {'(', '9', true},   {'/', VK_OEM_2, false}, {'?', VK_OEM_2, true},   {';', 0xBA, false},
        {':', 0xBA, true},  {'\'', 0xDE, false},    {'"', 0xDE, true},       {'~', 0xC0, true},
        {' ', VK_SPACE, false}, {'\t', VK_TAB, false}, {'\r', VK_RETURN, false}, {'\n', VK_RETURN, false},
        {'\b', VK_BACK, false}, {'\x1b', VK_ESCAPE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("character ") + std::to_string(static_cast<int>(c.character)));
        // The key starts zeroed, so each check reads what UsLayoutKeyOf wrote.
        LayoutKey key{0, false};
        ASSERT_TRUE(UsLayoutKeyOf(c.character, &key));
        EXPECT_EQ(key.vk, c.vk);
        EXPECT_EQ(key.shift, c.shift);
    }
}

// A refused character leaves the output untouched. A null output refuses even a typable 'a'.
TEST(UsLayout, RefusesCharactersNoKeyTypes) {
    // '\xe3' and '\xff' are bytes above 0x7f, negative where char is signed.
    for (char character : {'\0', '\x01', '\x7f', '\xe3', '\xff'}) {
        SCOPED_TRACE(static_cast<int>(character));
        LayoutKey key{0x1234, true};
        EXPECT_FALSE(UsLayoutKeyOf(character, &key));
        EXPECT_EQ(key.vk, 0x1234) << "left as it was";
    }
    EXPECT_FALSE(UsLayoutKeyOf('a', nullptr));
}

}  // namespace
