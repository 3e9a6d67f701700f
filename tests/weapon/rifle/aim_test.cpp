// The aiming ray: marker colour, labels and distance, outlines, modes, and the closing ray's
// length by distance.
#include <gtest/gtest.h>

#include "platform/anim/scene/AnimationController.h"
#include "platform/graphics/MeshRenderer.h"
#include "weapon/RangeFixture.h"

namespace {
// One renderer without an outline is enough for false, and an object with no renderers at all
// gives true because the loop never runs. A false result therefore means that some part lacks its
// outline, not that every part does.
bool outlined(RangeFixture& r, const char* target) {
    for (ws::MeshRenderer* m : r.object(target).getComponentsInChildren<ws::MeshRenderer>())
        if (!m->outline) return false;
    return true;
}
}  // namespace

TEST(Aim, MarkerLabelsAndOutlineInHunting) {
    RangeFixture r;
    EXPECT_FALSE(r.markerGreen());
    r.aimAt(r.body("Target30"));
    EXPECT_TRUE(r.markerGreen());
    EXPECT_EQ(r.hudText("ZoneText"), "BODY");
    EXPECT_EQ(r.hudText("DistanceText"), "30M");
    EXPECT_FLOAT_EQ(r.aiming().dist, 0.f) << "a body leaves the head distance alone";
    EXPECT_TRUE(outlined(r, "Target30"));
    EXPECT_TRUE(r.aiming().rayOk);
    EXPECT_TRUE(r.aiming().simpleAim->getComponent<ws::AnimationController>()->enabled()) << "the marker pulses";

    // The sky point is 30 up and 100 ahead of the camera. It follows the body aim on purpose,
    // since the marker has to be green already for this step to show that it stays so.
    r.aimAt(r.mainCamera().transform().position() + ws::Vec3(0.f, 30.f, 100.f));
    EXPECT_TRUE(r.markerGreen()) << "the open sky changes nothing: a shot now is still followed";

    r.aimAt(testrange::kWall + ws::Vec3(0.f, 2.f, 0.f));
    EXPECT_EQ(r.aiming().simpleAim->color, camRAy::kOffTarget);
    EXPECT_FALSE(r.hud("ZoneText").activeSelf());
    EXPECT_FALSE(r.hud("DistanceText").activeSelf());
    EXPECT_FALSE(outlined(r, "Target30"));
    EXPECT_FALSE(r.aiming().simpleAim->getComponent<ws::AnimationController>()->enabled());
    EXPECT_TRUE(r.aiming().rayOk) << "never cleared by the aiming ray";
}

TEST(Aim, Modes) {
    struct Case {
        int mode;
        bool marks, outlines;
    };
    for (const Case& c :
         {Case{ModeHunting, true, true}, Case{ModeSurvival, true, false}, Case{ModeRampage, false, false}}) {
        SCOPED_TRACE(c.mode);
        // A new range for each mode, so the marker, outline and distance seen are the work of this
        // one aim.
        RangeFixture r(c.mode);
        r.aimAt(r.head("Target100"));
        EXPECT_EQ(r.markerGreen(), c.marks);
        EXPECT_EQ(outlined(r, "Target100"), c.outlines);
        // Aiming at a head does record a distance, about 100 for this target, but just in the
        // modes that mark. In the Rampage case it has to stay at 99 or below.
        EXPECT_EQ(r.aiming().dist > 99.f, c.marks);
    }
}

TEST(Aim, ClosingRayLengthByHeadDistance) {
    // Pairs of head distance and expected length, set on both sides of each limit. The upper limit
    // belongs to the nearer band: 80 still gives 25 while 80.5 gives 65. The first band differs,
    // as 40 itself already gives 25. Past 160 the length drops back to 0.
    const std::pair<float, float> cases[] = {{0.f, 0.f},    {39.9f, 0.f},  {40.f, 25.f},  {80.f, 25.f}, {80.5f, 65.f},
                                             {120.f, 65.f}, {121.f, 85.f}, {160.f, 85.f}, {160.5f, 0.f}};
    for (auto [dist, length] : cases) EXPECT_FLOAT_EQ(bulletRayHit::closingRayLength(dist), length) << dist;
}
