// An xcb reply owned for its scope. xcb hands its replies over as malloc'd
// memory, to be given back with free.
#pragma once

#include <cstdlib>
#include <memory>

struct FreeXcbReply {
    void operator()(void* reply) const { std::free(reply); }  // NOLINT(cppcoreguidelines-no-malloc)
};

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;
