/*
 * Gathers each chunk cairo writes into a std::string, and always reports success to cairo.
 */
#include "export/cairo_bytes.h"

#include <string>

cairo_status_t AppendCairoBytes(void* bytes, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}
