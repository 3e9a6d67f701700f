#include "platform/tween/Tweener.h"

#include <gtest/gtest.h>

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
    ws::Time::setTimeScale(0.f);
    w.frames(10);
    EXPECT_FLOAT_EQ(a.transform().position().x, 0.f);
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
            const float v = ws::applyEase(e, i / 20.f);
            EXPECT_GE(v + 1e-6f, last);
            last = v;
        }
    }
}
