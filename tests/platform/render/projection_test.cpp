/*
 * Pins down the axis conventions of worldToViewport and viewportRay: +Z ahead, +X right, +Y up,
 * with viewport x and y running from 0 to 1 from the top left. Points are placed relative to a
 * moved camera, then to a turned one, and the ray is checked against the same camera.
 */
#include "platform/render/Projection.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace ws::gfx {
namespace {

TEST(Projection, ForwardIsIntoTheScreenRightIsRightUpIsUp) {
    CameraView cam;
    cam.position = {1, 2, 3};
    const float aspect = 16.0f / 9.0f;
    struct Case {
        glm::vec3 offset;
        bool right, left, up, down;
    };
    const Case cases[] = {
        {{0, 0, 10}, false, false, false, false}, {{3, 0, 10}, true, false, false, false},
        {{-3, 0, 10}, false, true, false, false}, {{0, 3, 10}, false, false, true, false},
        {{0, -3, 10}, false, false, false, true},
    };
    for (const Case& c : cases) {
        const glm::vec3 v = projection::worldToViewport(cam, aspect, cam.position + c.offset);
        // The z returned is the distance ahead in world units, not a depth buffer value; a point
        // behind the camera gives a negative one.
        EXPECT_NEAR(v.z, 10.0f, 1e-3f);
        EXPECT_EQ(v.x > 0.51f, c.right);
        EXPECT_EQ(v.x < 0.49f, c.left);
        EXPECT_EQ(v.y < 0.49f, c.up);  // viewport y runs down
        EXPECT_EQ(v.y > 0.51f, c.down);
    }
    EXPECT_LT(projection::worldToViewport(cam, aspect, cam.position - glm::vec3(0, 0, 5)).z, 0.0f);

    // Yaw 90 degrees: the camera now looks along +X, and +Z is on its left.
    cam.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const glm::vec3 ahead = projection::worldToViewport(cam, aspect, cam.position + glm::vec3(10, 0, 0));
    EXPECT_NEAR(ahead.x, 0.5f, 1e-4f);
    EXPECT_GT(ahead.z, 0.0f);
    EXPECT_LT(projection::worldToViewport(cam, aspect, cam.position + glm::vec3(10, 0, 3)).x, 0.5f);

    // The ray through the centre runs along the camera's forward axis.
    glm::vec3 origin, dir;
    projection::viewportRay(cam, aspect, {0.5f, 0.5f}, origin, dir);
    EXPECT_NEAR(dir.x, 1.0f, 1e-4f);
    // Rays start on the near plane. The distance equals nearPlane just at the centre; towards the
    // corners it is longer.
    EXPECT_NEAR(glm::length(origin - cam.position), cam.nearPlane, 1e-3f);
}

}  // namespace
}  // namespace ws::gfx
