// Texts of the desktop entry and the metainfo that come from the viewer's
// own resources, so the menu says what the About box says.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/resource.h"

// The About box's second text line (what the viewer shows), the second
// static text that is not an icon; null when the template has fewer.
const char* AboutSecondLine(std::span<const DialogControlTemplate> controls);

// `text` with every "@ABOUT_LINE@" replaced by `aboutLine`.
std::string FillAboutLine(std::string_view text, std::string_view aboutLine);
