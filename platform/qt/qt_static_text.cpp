/*
 * Strips mnemonic marks from a resource text unless SS_NOPREFIX is set: each '&' is dropped and
 * the character after it kept, so "A&&B" shows "A&B".
 */
#include "platform/qt/qt_static_text.h"

#include <string>

QString StaticTextForDisplay(const char* text, DWORD style) {
    if (text == nullptr) {
        return {};
    }
    if ((style & SS_NOPREFIX) != 0) {
        return QString::fromUtf8(text);
    }
    std::string shown;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '&') {
            ++c;
            // A lone '&' at the end of the text shows nothing.
            if (*c == '\0') {
                break;
            }
        }
        shown += *c;
    }
    return QString::fromStdString(shown);
}
