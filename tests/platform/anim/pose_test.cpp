/*
 * Checks how two poses, sets of part transforms looked up by name, combine. Blending covers the
 * parts of both poses, while an overlay changes just the parts the top pose lists. A reset puts
 * the transforms back to rest but keeps each name in its slot, so an index from find stays usable.
 */
#include "platform/anim/Pose.h"

#include <gtest/gtest.h>

#include "platform/anim/AnimMath.h"

namespace ws {
namespace {

PartTransform at(float x) {
    PartTransform t;
    t.position.x = x;
    return t;
}

TEST(Pose, BlendTreatsAMissingPartAsAtRest) {
    Pose a, b;
    a.set("leg", at(2.f));
    a.set("head", at(4.f));
    b.set("leg", at(4.f));
    b.set("tail", at(8.f));
    const Pose mid = Pose::blend(a, b, 0.5f);
    ASSERT_EQ(mid.size(), 3u);
    // The leg is in both poses, so it lands at (2 + 4) / 2 = 3. The head and tail blend with a
    // rest position of 0 and come out halved.
    EXPECT_FLOAT_EQ(mid.get("leg")->position.x, 3.f);
    EXPECT_FLOAT_EQ(mid.get("head")->position.x, 2.f);
    EXPECT_FLOAT_EQ(mid.get("tail")->position.x, 4.f);
}

TEST(Pose, BlendTurnsTheShortWayRound) {
    Pose a, b;
    PartTransform left, right;
    left.rotation = anim::eulerDegrees({0.f, -170.f, 0.f});
    right.rotation = -anim::eulerDegrees({0.f, 170.f, 0.f});  // same turn, opposite sign
    a.set("p", left);
    b.set("p", right);
    const glm::vec3 f = Pose::blend(a, b, 0.5f).get("p")->rotation * glm::vec3(0.f, 0.f, 1.f);
    EXPECT_NEAR(f.z, -1.f, 1e-4f);  // half way is facing backwards, not forwards
}

TEST(Pose, OverlayOnlyTouchesThePartsItLists) {
    Pose base, top;
    base.set("leg", at(1.f));
    base.set("arm", at(1.f));
    top.set("arm", at(3.f));
    base.overlay(top, 0.5f);
    EXPECT_FLOAT_EQ(base.get("leg")->position.x, 1.f);
    EXPECT_FLOAT_EQ(base.get("arm")->position.x, 2.f);
    const int slot = base.find("arm");
    base.resetToRest();
    EXPECT_EQ(base.find("arm"), slot);  // slots survive a reset
    EXPECT_TRUE(PartTransform::nearlyEqual(base.at(static_cast<size_t>(slot)), PartTransform{}));
}

}  // namespace
}  // namespace ws
