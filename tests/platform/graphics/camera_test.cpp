/*
 * Checks that a camera's rays, projection and frustum agree with one another, for an unrotated eye
 * at height 2 that looks along +Z.
 */
#include "platform/graphics/Camera.h"

#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

TEST(Camera, ViewportRaysAndProjectionAgreeWithTheWorldAxes) {
    HeadlessWorld w;
    auto& eye = w.scene->createObject("Eye");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0, 2, 0});
    auto& cam = eye.addComponent<ws::Camera>();
    EXPECT_EQ(ws::Camera::main(), &cam);
    const ws::Ray centre = cam.viewportPointToRay({0.5f, 0.5f});
    EXPECT_NEAR(centre.direction.z, 1.f, 1e-5f);
    const ws::Ray right = cam.viewportPointToRay({1.f, 0.5f});
    EXPECT_GT(right.direction.x, 0.f) << "+X shows on the right";
    // The point is level with the eye and 10 ahead, so y is the middle of the view and z is the
    // depth, 10.
    const ws::Vec3 vp = cam.worldToViewportPoint({3, 2, 10});
    EXPECT_GT(vp.x, 0.5f);
    EXPECT_NEAR(vp.y, 0.5f, 1e-4f);
    EXPECT_NEAR(vp.z, 10.f, 1e-4f);
    const ws::Vec3 back = cam.worldToViewportPoint(right.at(10.f));
    EXPECT_NEAR(back.x, 1.f, 1e-3f) << "a viewport ray projects back onto its point";
    EXPECT_TRUE(cam.frustum().contains({0, 2, 5}));
    EXPECT_FALSE(cam.frustum().contains({0, 2, -5}));
}
