/*
 * Picks, from the pixel formats a backend offers, the one closest to a program's request.
 * Requested and Offered lay both sides out as the same six counts. Distance turns each request and
 * format pair into a tuple that compares element by element: buffering mismatch first, then total
 * shortfall, then total surplus. ClosestPixelFormat turns away requests outside RGBA OpenGL window
 * drawing, then keeps the offer with the smallest tuple.
 */
#include "platform/core/pixel_format.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace core {

namespace {

// The six counts compared between a request and an offer, held as int so the differences below can
// go negative before being clamped.
struct BitCounts {
    int color, alpha, accum, depth, stencil, aux;
};

BitCounts Requested(const PIXELFORMATDESCRIPTOR& request) {
    return {request.cColorBits, request.cAlphaBits,   request.cAccumBits,
            request.cDepthBits, request.cStencilBits, request.cAuxBuffers};
}

BitCounts Offered(const PixelFormatOffer& format) {
    return {format.colorBits, format.alphaBits,   format.accumBits,
            format.depthBits, format.stencilBits, format.auxBuffers};
}

// Only the missing part counts: asking 24 depth bits of a 16-bit format gives 8; asking 16 of 24
// gives 0.
int Shortfall(int asked, int has) { return std::max(0, asked - has); }
int Surplus(int asked, int has) { return std::max(0, has - asked); }

// Smaller is closer, in the order of the rule's steps 1 to 3.
std::tuple<bool, int, int> Distance(const PIXELFORMATDESCRIPTOR& request,
                                    const PixelFormatOffer& format) {
    // The mismatch is a bool so that false, the kind asked for, sorts first, and the other kind
    // wins only when no offer matches.
    const bool doubleBuffer = (request.dwFlags & PFD_DOUBLEBUFFER) != 0;
    const BitCounts asked = Requested(request);
    const BitCounts has = Offered(format);
    const int shortfall = Shortfall(asked.color, has.color) + Shortfall(asked.alpha, has.alpha) +
                          Shortfall(asked.accum, has.accum) + Shortfall(asked.depth, has.depth) +
                          Shortfall(asked.stencil, has.stencil) + Shortfall(asked.aux, has.aux);
    // Example, asking colour 32 and depth 24: an offer with depth 16 has shortfall 8, surplus 0;
    // one with depth 32 has shortfall 0, surplus 8. Shortfall is compared first, so the second
    // wins.
    const int surplus = Surplus(asked.color, has.color) + Surplus(asked.alpha, has.alpha) +
                        Surplus(asked.accum, has.accum) + Surplus(asked.depth, has.depth) +
                        Surplus(asked.stencil, has.stencil) + Surplus(asked.aux, has.aux);
    return {format.doubleBuffer != doubleBuffer, shortfall, surplus};
}

bool AnyFormatCanServe(const PIXELFORMATDESCRIPTOR& request) {
    const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    const DWORD known = needed | PFD_DOUBLEBUFFER;
    return request.iPixelType == PFD_TYPE_RGBA && (request.dwFlags & needed) == needed &&
           (request.dwFlags & ~known) == 0;
}

}  // namespace

int ClosestPixelFormat(const PIXELFORMATDESCRIPTOR& request, std::span<const PixelFormatOffer> offered) {
    if (!AnyFormatCanServe(request)) return 0;
    // offered.size() marks that no offer has been kept yet; an empty span leaves it there and
    // yields 0.
    std::size_t best = offered.size();  // none yet
    for (std::size_t i = 0; i < offered.size(); ++i) {
        // Strictly closer only: on a tie the earlier offered stays.
        if (best == offered.size() || Distance(request, offered[i]) < Distance(request, offered[best]))
            best = i;
    }
    // 1-based so that 0 can mean none.
    return best == offered.size() ? 0 : static_cast<int>(best) + 1;
}

}  // namespace core
