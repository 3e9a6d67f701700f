/*
 * Checks the view volume that a CameraModel builds from its position, rotation, field of view and
 * aspect. The first test asks about spheres and boxes with the default pose, looking along +Z; the
 * second asks about single points close to the side edges.
 */
#include "platform/base/Frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/base/CameraModel.h"

namespace ws {
namespace {

TEST(Frustum, KeepsWhatIsAheadDropsWhatIsBehindOrBeyond) {
    CameraModel cam;
    cam.farPlane = 100;
    const Frustum f = cam.frustum(1.0f);
    EXPECT_TRUE(f.intersectsSphere({0, 0, 10}, 1));
    EXPECT_FALSE(f.intersectsSphere({0, 0, -10}, 1));
    // The centre is behind the camera, but a radius of 1 reaches forward to z = 0.5.
    EXPECT_TRUE(f.intersectsSphere({0, 0, -0.5f}, 1));  // straddles the near plane
    EXPECT_FALSE(f.intersectsSphere({0, 0, 150}, 1));
    EXPECT_FALSE(f.intersectsSphere({50, 0, 10}, 1));  // far off to the right
    Bounds box;
    box.add({-1, -1, 20});
    box.add({1, 1, 22});
    EXPECT_TRUE(f.intersectsBox(box));
    Bounds behind;
    behind.add({-1, -1, -22});
    behind.add({1, 1, -20});
    EXPECT_FALSE(f.intersectsBox(behind));
    // An empty box is never in view.
    EXPECT_FALSE(f.intersectsBox(Bounds{}));
}

TEST(Frustum, TheEdgesOfTheViewFollowTheFieldOfViewAndTheAspect) {
    // A point just inside and just outside each edge, for a wide and a tall picture.
    struct Case {
        float fov, aspect;
    };
    for (const Case c : {Case{60.f, 16.f / 9.f}, Case{60.f, 9.f / 16.f}, Case{10.f, 2.f}}) {
        CameraModel cam;
        cam.position = {5, 1, -3};
        cam.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));  // looks along -X
        cam.fovDegrees = c.fov;
        const Frustum f = cam.frustum(c.aspect);
        // Half the picture's size at this depth: with 60 degrees, halfH is 20 * tan(30°), about
        // 11.5, and an aspect of 16/9 makes halfW about 20.5. The field of view is thus the
        // vertical one.
        const float depth = 20.f, halfH = depth * std::tan(glm::radians(c.fov) * 0.5f), halfW = halfH * c.aspect;
        const glm::vec3 ahead = cam.position + glm::vec3(-depth, 0, 0);
        const glm::vec3 right = cam.rotation * glm::vec3(1, 0, 0), up(0, 1, 0);
        // Both signs, so left and right, bottom and top are each tested 1% either side of the
        // edge.
        for (float s : {-1.f, 1.f}) {
            EXPECT_TRUE(f.contains(ahead + right * (s * halfW * 0.99f))) << c.fov << " " << c.aspect;
            EXPECT_FALSE(f.contains(ahead + right * (s * halfW * 1.01f))) << c.fov << " " << c.aspect;
            EXPECT_TRUE(f.contains(ahead + up * (s * halfH * 0.99f))) << c.fov << " " << c.aspect;
            EXPECT_FALSE(f.contains(ahead + up * (s * halfH * 1.01f))) << c.fov << " " << c.aspect;
        }
    }
}

}  // namespace
}  // namespace ws
