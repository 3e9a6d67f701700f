/*
 * Counts a particle system's particles while it emits, while game time stands still and after it
 * stops.
 */
#include <gtest/gtest.h>

#include "platform/graphics/ParticleSystem.h"
#include "support/HeadlessWorld.h"

TEST(ParticleSystem, EmitsAtItsRateInGameTimeAndDiesOutWhenStopped) {
    HeadlessWorld w;
    auto& fx = w.scene->createObject("Dust").addComponent<ws::ParticleSystem>();
    fx.emissionRate = 50.f;
    fx.startLifetime = 10.f;
    w.frames(51);  // 1 s of emission after the first frame's start
    EXPECT_NEAR(double(fx.particles().size()), 50.0, 3.0);
    ws::Time::setTimeScale(0.f);
    w.frames(50);
    EXPECT_NEAR(double(fx.particles().size()), 50.0, 3.0) << "frozen with game time";
    ws::Time::setTimeScale(1.f);
    fx.stop();
    // With 50 frames to the second this is 12 s, longer than the 10 s a particle lives.
    w.frames(600);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.isAlive());
}
