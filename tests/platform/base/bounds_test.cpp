/*
 * Checks the axis-aligned box that grows as points and other boxes are added to it. One test
 * covers what an empty box answers, the other how transformed fits a new box around a moved one.
 */
#include "platform/base/Bounds.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace ws {
namespace {

TEST(Bounds, AnEmptyBoxHoldsNothingAndAddsNothing) {
    Bounds none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.size(), glm::vec3(0));
    EXPECT_EQ(none.center(), glm::vec3(0)) << "callers ask an unknown collider's bounds for its centre";
    EXPECT_FALSE(none.contains({0, 0, 0}));
    EXPECT_TRUE(none.transformed(glm::mat4(1)).empty());

    Bounds b;
    b.add({1, 2, 3});
    // Adding an empty box must leave the single point alone.
    b.add(none);
    EXPECT_FALSE(b.empty()) << "a single point is a box of no size";
    EXPECT_EQ(b.min, b.max);
    b.add({-1, 0, 5});
    EXPECT_EQ(b.min, glm::vec3(-1, 0, 3));
    EXPECT_EQ(b.max, glm::vec3(1, 2, 5));
    EXPECT_TRUE(b.contains({0, 1, 4}));
    EXPECT_FALSE(b.contains({0, 3, 4}));
}

TEST(Bounds, AMovedBoxHoldsAllItsTurnedCorners) {
    Bounds b;
    b.add({-1, -1, -2});
    b.add({1, 1, 2});
    // The turn applies first, then the shift: the half length of 2 along Z swings onto X, giving
    // 10 - 2 to 10 + 2.
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), {10, 0, 0}), glm::radians(90.0f), {0, 1, 0});
    const Bounds moved = b.transformed(m);
    EXPECT_NEAR(moved.min.x, 8.f, 1e-5f);  // the long side now lies along X
    EXPECT_NEAR(moved.max.x, 12.f, 1e-5f);
    EXPECT_NEAR(moved.min.z, -1.f, 1e-5f);
    EXPECT_NEAR(moved.max.z, 1.f, 1e-5f);
    EXPECT_NEAR(moved.radius(), b.radius(), 1e-5f);
}

}  // namespace
}  // namespace ws
