/*
 * Supplies the About box's second text line and substitutes it into packaging templates.
 * AboutSecondLine walks a dialog template's controls and picks out that line, and FillAboutLine
 * writes the line over each marker in a template's text.
 */
#include "packaging/desktop_text.h"

#include <cstring>

namespace {

constexpr std::string_view AboutLineMark = "@ABOUT_LINE@";
constexpr int SecondLine = 2;

}  // namespace

const char* AboutSecondLine(std::span<const DialogControlTemplate> controls) {
    int lines = 0;
    for (const DialogControlTemplate& control : controls) {
        const bool isText = control.className != nullptr &&
                            std::strcmp(control.className, StaticClass) == 0 &&
                            (control.style & SS_TYPEMASK) != SS_ICON;
        // The counter rises only on static text controls, so icons and controls of other classes
        // in between do not change which one counts as the second.
        if (isText && ++lines == SecondLine) {
            return control.text;
        }
    }
    return nullptr;
}

std::string FillAboutLine(std::string_view text, std::string_view aboutLine) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(AboutLineMark); at != std::string_view::npos;
         at = text.find(AboutLineMark, from)) {
        result.append(text.substr(from, at - from));
        result.append(aboutLine);
        // Searching resumes just past the marker, so a marker that appears inside aboutLine is
        // never replaced again; text without any marker comes back unchanged.
        from = at + AboutLineMark.size();
    }
    result.append(text.substr(from));
    return result;
}
