// The view as a fresh process holds it, before anything resets or changes
// it: the first frame and the tile selector read these static start values.
// A binary of its own, so that no other test has run in the process first.
#include <gtest/gtest.h>

#include "render/view_state.h"

namespace {

TEST(FreshStart, ViewVariablesHoldTheirStartValues) {
    EXPECT_EQ(distance, 80);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(clip, 1);
    for (float channel : background) EXPECT_EQ(channel, 0.25f);
    EXPECT_EQ(latitude, 0);
    EXPECT_EQ(longitude, 0);
    EXPECT_EQ(yaw, 0);
    EXPECT_EQ(pitch, 0);
    EXPECT_EQ(roll, 0);
    EXPECT_EQ(lookAround, 0);
    EXPECT_EQ(aspect, 0.0f);
}

}  // namespace
