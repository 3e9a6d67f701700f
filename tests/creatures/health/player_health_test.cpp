// The sniper's health on the range: hits, death, the failure report, the pause, the view
// left behind; and the contact hurter.
#include <gtest/gtest.h>

#include "creatures/DamageCharacter.h"
#include "creatures/damageGiver.h"
#include "platform/core/Log.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "weapon/RangeFixture.h"

namespace {
// Counts the captured lines that equal the given one exactly. A longer line that merely contains
// it adds nothing.
int count(const std::string& line) {
    int n = 0;
    for (const std::string& l : ws::Log::captured()) n += l == line;
    return n;
}
}  // namespace

TEST(PlayerHealth, HitsLowerTheBar) {
    RangeFixture r;
    DamageCharacter& health = r.get<DamageCharacter>("Player");
    EXPECT_FLOAT_EQ(health.currentHealth, 100.f);
    // The hit is sent by message name, not by a direct call, so this also covers the lookup of
    // ApplyDamage. 100 - 30 leaves 70, and the bar is filled to 70 / 100.
    r.object("Player").sendMessage("ApplyDamage", 30.f);  // what an animal's strike sends
    EXPECT_FLOAT_EQ(health.currentHealth, 70.f);
    EXPECT_FLOAT_EQ(health.HealthBar->fillAmount, 0.7f);
    EXPECT_TRUE(r.hud("HealthFrame").activeSelf()) << "the bar's container shows on a hit";
    EXPECT_FALSE(health.PlayerDied);
}

TEST(PlayerHealth, DeathFailsTheLevelOfTheModeOnce) {
    struct Case {
        int mode;
        const char* panel;
        const char* otherPanel;
    };
    for (const Case& c : {Case{ModeHunting, "FailedPanel", "SurvivalFailedPanel"},
                          Case{ModeSurvival, "SurvivalFailedPanel", "FailedPanel"}}) {
        SCOPED_TRACE(c.mode);
        RangeFixture r(c.mode);
        DamageCharacter& health = r.get<DamageCharacter>("Player");
        ws::Camera& view = r.mainCamera();
        // The log outlives a pass of the loop. Without clearing it, the death of the first mode
        // would be counted again in the second and the count would be 2.
        ws::Log::clearCapture();
        // Two strikes in one frame, each enough to kill: a hit of exactly the health left kills.
        health.ApplyDamage(100.f);
        health.ApplyDamage(50.f);
        EXPECT_TRUE(health.PlayerDied);
        // 100 - 100 - 50 gives -50: health may go below zero, while the bar stays at 0.
        EXPECT_FLOAT_EQ(health.currentHealth, -50.f) << "later hits still count";
        EXPECT_FLOAT_EQ(health.HealthBar->fillAmount, 0.f);
        EXPECT_EQ(count("PlayerDied"), 1) << "the death runs once";
        EXPECT_TRUE(r.hud(c.panel).activeSelf());
        EXPECT_FALSE(r.hud(c.otherPanel).activeSelf()) << "only the display of the mode hears of it";
        EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);

        // The Ref turns false once its object is destroyed, so the test can ask about the player
        // after it has gone.
        ws::Ref<ws::GameObject> player = &r.object("Player");
        r.frames(1);
        // The view must be detached before the player is removed, since a child goes with its
        // parent. The later check on the same camera relies on this.
        EXPECT_EQ(view.transform().parent(), nullptr) << "the view stays where it was";
        r.frames(1);
        EXPECT_FALSE(player) << "the player goes 0.012 real seconds later, though the game is paused";
        r.frames(100);
        EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f) << "the game stays paused behind the panel";
        EXPECT_TRUE(view.enabled());
    }
}

TEST(PlayerHealth, FailReportsWithoutDying) {
    RangeFixture r;
    DamageCharacter& health = r.get<DamageCharacter>("Player");
    // Fail() reaches the same panel as a death but leaves health and the death flag alone.
    health.Fail();
    EXPECT_TRUE(r.hud("FailedPanel").activeSelf());
    EXPECT_FALSE(health.PlayerDied);
    EXPECT_FLOAT_EQ(health.currentHealth, 100.f);
}

TEST(ContactHurter, HurtsThePlayerAndFlashesTheOverlay) {
    RangeFixture r;
    ws::GameObject& thorns = r.scene().createObject("Thorns");
    // The volume spans heights 0 to 1 m and 1 m to each side of (0, 6) on the ground. The stone
    // starts above it and has to fall in, while the player is placed straight inside.
    thorns.transform().setPosition({0.f, 0.5f, 6.f});
    auto& volume = thorns.addComponent<ws::BoxCollider>();
    volume.size = {2.f, 1.f, 2.f};
    volume.isTrigger = true;
    thorns.addComponent<damageGiver>();
    r.frames(2);
    // Clears what was logged while the scene settled, so the waits below are met only by new
    // contacts.
    ws::Log::clearCapture();

    // A stray case rolls in first: only noted.
    ws::GameObject& stone = r.scene().createObject("Stone");
    stone.transform().setPosition({0.f, 3.f, 6.f});
    stone.addComponent<ws::Rigidbody>();
    stone.addComponent<ws::SphereCollider>().radius = 0.2f;
    ASSERT_TRUE(r.until([] { return ws::Log::contains("Trigger Untagged"); }, 100));
    EXPECT_FALSE(r.hud("BloodImage").activeSelf());

    r.object("Player").transform().setPosition({0.f, 0.f, 6.f});
    ASSERT_TRUE(r.until([] { return ws::Log::contains("Trigger Player"); }, 10));
    EXPECT_TRUE(r.hud("BloodImage").activeSelf());
    // One contact costs 10 points: 100 becomes 90.
    EXPECT_FLOAT_EQ(r.get<DamageCharacter>("Player").currentHealth, 90.f);
    // 51 frames reach just past the second for which the overlay shows.
    r.frames(51);
    EXPECT_FALSE(r.hud("BloodImage").activeSelf()) << "hidden a second later";
}
