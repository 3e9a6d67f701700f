// A hunt on the range: kills counted, dead bodies placed, the bullet template moving on,
// the win after the last kill and its payout.
#include <gtest/gtest.h>

#include "hunting/GamePlay_UI_Handler.h"
#include "weapon/RangeFixture.h"

namespace {
/// One followed shot at the head of `target`, played until the view is back and the rifle
/// is ready again.
void headShot(RangeFixture& r, const char* target) {
    r.aimAt(r.head(target));
    ASSERT_TRUE(r.markerGreen());
    r.fire();
    ASSERT_TRUE(r.until([&] { return r.runOver(); }, 20000));
    ASSERT_TRUE(r.until([&] { return r.gun().gunState == 0 && r.gun().AmmoIn == 1; }, 500));
}
}  // namespace

TEST(Hunt, TwoKillsWinTheLevel) {
    RangeFixture r;
    for (const char* t : {"Target30", "Target100"}) r.health(t).hp = 30;  // one head shot each
    ws::Ref<ws::GameObject> far = &r.object("Target100");
    headShot(r, "Target100");
    EXPECT_EQ(DamageManager::KilledAnimal, 1);
    EXPECT_EQ(Gun::temp, 1) << "the next shots use the next bullet template";
    EXPECT_FALSE(far) << "the dead target is removed";
    EXPECT_EQ(r.hudText("KillText"), "1/2");
    EXPECT_FALSE(r.hud("SuccessPanel").activeSelf());

    headShot(r, "Target30");
    EXPECT_EQ(DamageManager::KilledAnimal, 2);
    EXPECT_EQ(Gun::temp, 2);
    EXPECT_TRUE(GlobalScripts::timeOver) << "the level clock stops at the winning kill";
    EXPECT_FALSE(GlobalScripts::GameStarted);
    ASSERT_TRUE(r.until([&] { return r.hud("SuccessPanel").activeSelf(); }, 400)) << "3 game seconds later";
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);
    EXPECT_EQ(ws::Settings::getInt(keys::Unlocked), 1) << "the next Forest level opens";
    // One head shot paid (the one at 30 m is too close for the reward) plus the level bonus.
    EXPECT_EQ(ws::Settings::getInt(keys::Coins), 200 + 200);

    ws::Time::setTimeScale(1.f);
    r.frames(1);
    r.gun().timefire = -1.0;
    r.gun().Shoot();
    ASSERT_TRUE(r.gun().bullet);
    EXPECT_EQ(r.gun().bullet->name(), "Bullet2");
}
