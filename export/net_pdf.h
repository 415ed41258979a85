// The net as a PDF: one page of the chosen paper for each page of the net,
// drawn with cairo by the picture program.
#pragma once

#include <string>

#include "net/net.h"

// Writes the PDF through a temporary file beside `path`; false with a
// message when it cannot be made or written.
bool WriteNetPdfFile(const Net& net, const std::string& path, std::string& error);
