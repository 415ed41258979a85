// Talking to the X server directly, for what Qt does not tell: the
// application's xcb connection, and replies owned for their scope (xcb hands
// them over as malloc'd memory, to be given back with free).
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The connection Qt's xcb platform uses; null on any other platform.
xcb_connection_t* X11Connection();

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT(cppcoreguidelines-no-malloc)
};

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;
