// Window class names, as the class table and dialog templates compare them.
#include <gtest/gtest.h>

#include "platform/core/internal.h"

namespace {

struct NamePair {
    const char* a;
    const char* b;
    bool same;
};

TEST(ClassNames, OnlyTheCaseOfAsciiLettersIsIgnored) {
    const NamePair cases[] = {
        {"Button", "Button", true},
        {"button", "BUTTON", true},
        {"sTaTiC", "Static", true},
        {"Button", "Butto", false},    // one a prefix of the other
        {"Butto", "Button", false},
        {"", "", true},
        {"A@", "a`", false},           // '@' and '`' differ only in bit 5
        {"x[", "X{", false},           // as do '[' and '{'
        {"1", "\x11", false},          // and a digit and a control character
        {"\xC4", "\xE4", false},       // bytes above ASCII are not letters
    };
    for (const NamePair& c : cases) {
        EXPECT_EQ(core::SameClassName(c.a, c.b), c.same) << '"' << c.a << "\" against \"" << c.b << '"';
        EXPECT_EQ(core::SameClassName(c.b, c.a), c.same) << '"' << c.b << "\" against \"" << c.a << '"';
    }
    EXPECT_FALSE(core::SameClassName(nullptr, "Button"));
    EXPECT_FALSE(core::SameClassName("Button", nullptr));
}

}  // namespace
