/*
 * Drives ws::Tweener through simulated frames and compares object transforms with values worked
 * out by hand. Each Tweener test builds its own HeadlessWorld, adds the tweener to it as a system,
 * starts tweens on scene objects and then steps the world. Without a second argument, frames(n)
 * advances 0.02 s a frame, so 25 frames make half a second. The Ease test needs no world and
 * samples ws::applyEase directly.
 */
#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "support/HeadlessWorld.h"

TEST(Tweener, MovesAndTurnsOverGameTimeThenCallsBack) {
    HeadlessWorld w;
    auto& tw = w.world.addSystem(std::make_unique<ws::Tweener>());
    auto& cam = w.scene->createObject("Bullet Camera");
    bool arrived = false;
    tw.moveTo(cam, {10, 0, 0}, 1.f, ws::Ease::Linear, [&] { arrived = true; });
    tw.lookAt(cam, ws::Vec3{10, 0, 10}, 0.5f);
    w.frames(25);  // 0.5 s
    EXPECT_NEAR(cam.transform().position().x, 5.f, 1e-3f);
    // The heading comes from where the camera stood when lookAt was called: from the origin to
    // (10, 0, 10) is (1, 0, 1). From its present place at x = 5 the direction would be (5, 0, 10),
    // so the turn does not re-aim while the move runs.
    EXPECT_NEAR(ws::angleBetween(cam.transform().forward(), {1, 0, 1}), 0.f, 1e-2f) << "faces the fixed point";
    EXPECT_FALSE(arrived);
    w.frames(25);
    EXPECT_NEAR(cam.transform().position().x, 10.f, 1e-4f);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(tw.isTweening(cam));
}

TEST(Tweener, FrozenGameTimeHoldsTweensAndRemovedObjectsEndThem) {
    HeadlessWorld w;
    auto& tw = w.world.addSystem(std::make_unique<ws::Tweener>());
    auto& a = w.scene->createObject("A");
    auto& b = w.scene->createObject("B");
    tw.moveTo(a, {4, 0, 0}, 0.1f);
    tw.moveTo(b, {4, 0, 0}, 0.1f);
    // Each move needs 0.1 s, five frames, so ten frames of unscaled time would have finished both.
    ws::Time::setTimeScale(0.f);
    w.frames(10);
    EXPECT_FLOAT_EQ(a.transform().position().x, 0.f);
    // b goes while its tween is still pending. The zero active count at the end shows that this
    // tween does not linger.
    w.world.remove(b);
    ws::Time::setTimeScale(1.f);
    w.frames(10);
    EXPECT_FLOAT_EQ(a.transform().position().x, 4.f);
    EXPECT_EQ(tw.activeCount(), 0u);
}

TEST(Ease, CurvesStartAtZeroEndAtOneAndStayMonotonicWhereTheyShould) {
    for (ws::Ease e : {ws::Ease::Linear, ws::Ease::InQuad, ws::Ease::OutQuad, ws::Ease::InOutQuad, ws::Ease::InCubic,
                       ws::Ease::OutCubic, ws::Ease::InOutCubic, ws::Ease::InOutSine}) {
        EXPECT_NEAR(ws::applyEase(e, 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(ws::applyEase(e, 1.f), 1.f, 1e-5f);
        float last = 0.f;
        for (int i = 1; i <= 20; ++i) {
            // The last sample is i = 20, the end point 1. The 1e-6 allowance keeps float rounding
            // from counting as a step back.
            const float v = ws::applyEase(e, i / 20.f);
            EXPECT_GE(v + 1e-6f, last);
            last = v;
        }
    }
}

namespace {
/// Rotations equal up to the rounding of the transform's own normalising (and sign).
bool sameRotation(const ws::Quat& a, const ws::Quat& b) {
    // q and -q describe the same rotation, so a near-zero sum counts as equal just like a
    // near-zero difference.
    return glm::length(a - b) < 1e-6f || glm::length(a + b) < 1e-6f;
}
}  // namespace

TEST(Tweener, ShakeSwingsToPlusAndMinusTheAmountAndEndsExactlyWhereItStarted) {
    HeadlessWorld w;
    auto& tw = w.world.addSystem(std::make_unique<ws::Tweener>());
    auto& parent = w.scene->createObject("Car");
    // Parent and icon both start turned, so a shake about world or parent axes would not pass for
    // one about the icon's own axis.
    parent.transform().setEulerAngles({0, 40, 0});
    auto& icon = w.scene->createObject("Warning", &parent);
    icon.transform().setLocalEulerAngles({0, 30, 0});
    const ws::Quat start = icon.transform().localRotation();
    int done = 0;
    for (ws::Ease ease : {ws::Ease::Linear, ws::Ease::OutQuad, ws::Ease::InOutSine}) {
        // One 0.4 s loop is 20 frames of 0.02 s, so two loops take 40. The loop below stops after
        // 39 to catch the shake still running.
        tw.shakeRotation(icon, {0, 0, 15}, 0.4f, 2, ease, [&] { ++done; });
        float most = 0.f, least = 0.f;
        for (int i = 0; i < 39; ++i) {
            w.frames(1, 0.02);
            // The swing is a roll about the icon's own forward axis, relative to its start.
            const ws::Quat offset = glm::inverse(start) * icon.transform().localRotation();
            // A turn by r about z has z = sin(r/2) and w = cos(r/2), so twice the atan2 gives r
            // back with its sign: for 15 degrees, z = 0.131 and w = 0.991.
            const float roll = glm::degrees(2.f * std::atan2(offset.z, offset.w));
            EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.y)), 0.f, 1e-5f);
            most = std::max(most, roll);
            least = std::min(least, roll);
        }
        // With this tolerance some frame has to land on each extreme, so another frame time could
        // step over the peaks and fail.
        EXPECT_NEAR(most, 15.f, 1e-3f);
        EXPECT_NEAR(least, -15.f, 1e-3f);
        EXPECT_TRUE(tw.isTweening(icon));
        w.frames(1, 0.02);  // 0.8 s: two loops
        EXPECT_FALSE(tw.isTweening(icon));
        EXPECT_TRUE(sameRotation(icon.transform().localRotation(), start)) << static_cast<int>(ease);
    }
    // One call for each of the three eases, not one for each loop.
    EXPECT_EQ(done, 3);
}

TEST(Tweener, EndlessShakeRunsUntilCancelledAndAShakeOnAShakeKeepsTheFirstRest) {
    HeadlessWorld w;
    auto& tw = w.world.addSystem(std::make_unique<ws::Tweener>());
    auto& gun = w.scene->createObject("Gunbtn");
    gun.transform().setLocalEulerAngles({10, 0, 0});
    const ws::Quat start = gun.transform().localRotation();
    bool done = false;
    tw.shakeRotation(gun, {0, 20, 0}, 0.25f, -1, ws::Ease::Linear, [&] { done = true; });
    // 500 frames would be exactly 40 loops of 0.25 s and back at rest; the extra frame leaves the
    // gun 0.02 s into a swing.
    w.frames(501);  // ten seconds and a bit
    EXPECT_TRUE(tw.isTweening(gun));
    EXPECT_FALSE(sameRotation(gun.transform().localRotation(), start)) << "caught mid-swing";
    // Shaken again mid-swing: still about the first rest, and a cancel puts it back there.
    const ws::Tweener::TweenId again = tw.shakeRotation(gun, {0, 5, 0}, 0.2f, -1);
    EXPECT_EQ(tw.activeCount(), 1u);
    w.frames(3);
    tw.cancel(again);
    EXPECT_TRUE(sameRotation(gun.transform().localRotation(), start));
    EXPECT_FALSE(tw.isTweening(gun));
    // The callback belonged to the first shake, so being replaced by a second one does not run it.
    EXPECT_FALSE(done);
    // No loops, or loops of no time: it ends at once, where it started.
    for (auto [seconds, loops] : {std::pair{0.3f, 0}, std::pair{0.f, -1}}) {
        done = false;
        tw.shakeRotation(gun, {0, 20, 0}, seconds, loops, ws::Ease::Linear, [&] { done = true; });
        w.frames(1);
        EXPECT_TRUE(done);
        EXPECT_TRUE(sameRotation(gun.transform().localRotation(), start));
    }
}

TEST(Tweener, LocalTweensRideAlongWithAMovingParent) {
    HeadlessWorld w;
    auto& tw = w.world.addSystem(std::make_unique<ws::Tweener>());
    auto& animal = w.scene->createObject("Animal");
    auto& car = w.scene->createObject("Car", &animal);
    car.transform().setLocalPosition({0, 0, 2});
    bool landed = false;
    tw.moveLocalTo(car, {0, 3, 1}, 1.f, ws::Ease::Linear, [&] { landed = true; });
    tw.rotateLocalTo(car, ws::quatFromEuler({0, 0, 90}), 1.f);
    // The parent walks off and turns meanwhile, by world tweens of its own.
    tw.moveTo(animal, {10, 0, 0}, 1.f);
    // The turn ends at 0.5 s and the walk at 1 s, so the parent is still moving in the second
    // half.
    tw.rotateTo(animal, ws::quatFromEuler({0, 90, 0}), 0.5f);
    w.frames(25);
    EXPECT_NEAR(glm::length(car.transform().localPosition() - ws::Vec3(0, 1.5f, 1.5f)), 0.f, 1e-4f);
    EXPECT_NEAR(ws::angleBetween(car.transform().localRotation(), ws::quatFromEuler({0, 0, 45})), 0.f, 0.05f);
    w.frames(25);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(glm::length(car.transform().localPosition() - ws::Vec3(0, 3, 1)), 0.f, 1e-4f);
    EXPECT_TRUE(sameRotation(car.transform().localRotation(), ws::quatFromEuler({0, 0, 90})));
    // In the world the car went with the animal: above and ahead of where it now stands.
    EXPECT_NEAR(glm::length(car.transform().position() - ws::Vec3(11, 3, 0)), 0.f, 1e-3f);

    // A local tween is cancelled like the others, and a local move replaces a world one.
    const ws::Tweener::TweenId id = tw.moveLocalTo(car, {0, 0, 0}, 1.f);
    w.frames(10);
    tw.cancel(id);
    // A cancelled move stays where it got to, here a fifth of the way, unlike a cancelled shake,
    // which returns to its rest.
    const ws::Vec3 held = car.transform().localPosition();
    w.frames(10);
    EXPECT_EQ(car.transform().localPosition(), held);
    tw.moveTo(car, {0, 0, 0}, 1.f);
    // Both moves write the same position, so the later one takes over; a surviving 1 s world move
    // would pull the car off its local target.
    tw.moveLocalTo(car, {0, 1, 0}, 0.2f);
    EXPECT_EQ(tw.activeCount(), 1u);
    w.frames(10);
    EXPECT_NEAR(glm::length(car.transform().localPosition() - ws::Vec3(0, 1, 0)), 0.f, 1e-5f);
    tw.rotateLocalTo(car, ws::Quat(1, 0, 0, 0), 1.f);
    tw.cancelAll(car);
    EXPECT_FALSE(tw.isTweening(car));
}
