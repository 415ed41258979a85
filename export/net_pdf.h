// The net as a PDF: one page of the chosen paper for each page of the net,
// drawn with cairo by the picture program.
#pragma once

#include <string>

#include "net/net.h"

// The net as the bytes of a PDF file for `path`; false with a message when
// it cannot be drawn.
bool NetPdf(const Net& net, const std::string& path, std::string& bytes, std::string& error);
