/*
 * Pushes NaN, huge and infinite input values into a running scene, then checks that no object's
 * position or rotation has stopped being finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/scene/InputSystem.h"
#include "support/GameFixture.h"

namespace {
int objectsWithNonNumbers(ws::Scene& scene) {
    int bad = 0;
    for (const auto& o : scene.objects()) {
        const ws::Vec3 p = o->transform().position();
        const ws::Quat q = o->transform().rotation();
        // One infinite or NaN component is enough to make its sum non-finite, since opposite
        // infinities add up to NaN, so a single test per sum covers them all.
        if (!std::isfinite(p.x + p.y + p.z) || !std::isfinite(q.x + q.y + q.z + q.w)) ++bad;
    }
    return bad;
}
}  // namespace

TEST(HostileInput, AMouseMotionThatIsNoNumberLeavesTheRifleViewWhole) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    GameFixture f;
    ASSERT_TRUE(f.game->open("TestRange"));
    f.frames(5);
    ws::InputState& in = f.game->world().system<ws::InputSystem>()->state();
    in.pushMouseMotion({640, 360}, {nan, 3.f});
    f.frames(1);
    in.pushMouseMotion({640, 360}, {1e30f, -1e30f});  // no mouse moves that far in a frame
    f.frames(1);
    in.pushScroll(std::numeric_limits<float>::infinity());
    // The long run gives a bad value time to spread from the input into the transforms.
    f.frames(600);
    EXPECT_EQ(objectsWithNonNumbers(f.scene()), 0);
}
