/*
 * Builds a pixel format request by copying the asked fields into a zeroed PIXELFORMATDESCRIPTOR,
 * so every field the request does not name stays zero.
 */
#include "tests/support/pixel_format_request.h"

PIXELFORMATDESCRIPTOR PixelFormatRequest(const PixelFormatAsked& asked) {
    PIXELFORMATDESCRIPTOR request{};
    request.nSize = sizeof(request);
    // Size and version 1 are what every PIXELFORMATDESCRIPTOR carries, whatever the test asks.
    request.nVersion = 1;
    request.dwFlags = asked.flags;
    request.iPixelType = asked.pixelType;
    request.cColorBits = asked.colorBits;
    request.cAlphaBits = asked.alphaBits;
    request.cAccumBits = asked.accumBits;
    request.cDepthBits = asked.depthBits;
    request.cStencilBits = asked.stencilBits;
    request.cAuxBuffers = asked.auxBuffers;
    return request;
}
