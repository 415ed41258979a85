// cairo's output gathered in memory, for the PNG and the PDF writers alike.
#pragma once

#include <cairo.h>

// cairo's writing function that gathers a PNG or PDF in memory (`bytes`, a
// std::string), so that it is written as every other file is, a failed
// write told by its reason.
cairo_status_t AppendCairoBytes(void* bytes, const unsigned char* data, unsigned int length);
