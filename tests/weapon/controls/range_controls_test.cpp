// The range's on-screen FIRE, RELOAD and SCOPE buttons pressed as a player presses them: a
// mouse click or a tap pushed into the input system at the button on the screen. Each
// press does its thing once; above all one click on FIRE is one shot, not a shot from the
// button and another from the left mouse button standing for "Fire1".
#include <gtest/gtest.h>

#include <set>

#include "support/PlayerInput.h"
#include "weapon/RangeFixture.h"

namespace {

using Hand = PlayerInput::Hand;

/// The range with a player's hands on it, counting the bullets the rifle copies out.
struct Range : RangeFixture {
    std::set<uint64_t> bullets;
    PlayerInput hands{[this](int n) { play(n); }};

    void play(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            for (ws::GameObject* b : scene().findAllWithTag("Bullet"))
                if (!b->isTemplate()) bullets.insert(b->id().key());
        }
    }
    ws::Vec2 centreOf(const char* label) {
        const std::optional<ws::ScreenButton> b = PlayerInput::button(label);
        if (!b || !PlayerInput::pressable(*b)) throw std::runtime_error(std::string(label) + " cannot be pressed");
        return b->rect.center();
    }
    /// The pointer rests on the button before the view is aimed, so reaching for it does
    /// not swing the aim (mouse motion turns the view).
    void restOn(const char* label) {
        PlayerInput::state().pushMouseMove(ws::screen_widgets::toScreen(centreOf(label)));
        play(1);
        r().aimAt(mainCamera().transform().position() + ws::Vec3(0.f, 50.f, -100.f));  // the open sky
    }
    Range& r() { return *this; }
};

class RangeButtons : public ::testing::TestWithParam<Hand> {};

TEST(RangeMouse, AQuickClickOnTheViewInsideOneFrameIsOneShot) {
    Range r;
    PlayerInput::state().pushMouseMove({640.f, 200.f});  // the view, away from every button
    r.play(1);
    r.aimAt(r.mainCamera().transform().position() + ws::Vec3(0.f, 50.f, -100.f));
    ASSERT_EQ(r.gun().AmmoIn, 1);
    // Down and up before the next frame: never held in any frame, still a click.
    PlayerInput::state().pushMouseButtonDown(0);
    PlayerInput::state().pushMouseButtonUp(0);
    r.play(150);
    EXPECT_EQ(r.bullets.size(), 1u);
    EXPECT_EQ(r.gun().Clip, 29);
}

TEST_P(RangeButtons, OneClickOnFireIsOneShot) {
    Range r;
    r.restOn("FIRE");
    Gun& gun = r.gun();
    ASSERT_EQ(gun.AmmoIn, 1);
    ASSERT_EQ(gun.gunState, 0);

    r.hands.down(r.centreOf("FIRE"), GetParam());
    EXPECT_EQ(gun.AmmoIn, 1) << "pressing the button alone fires nothing: the mouse button went to the widget";
    EXPECT_TRUE(r.bullets.empty());
    r.hands.up(GetParam());
    EXPECT_EQ(gun.AmmoIn, 0) << "the click fires";
    EXPECT_EQ(r.bullets.size(), 1u);

    r.play(150);  // cooldown and bolt: the rifle is ready again
    EXPECT_EQ(r.bullets.size(), 1u) << "one click, one bullet";
    EXPECT_EQ(gun.Clip, 29) << "one cartridge gone from the magazine";
    ASSERT_EQ(gun.gunState, 0);
    ASSERT_EQ(gun.AmmoIn, 1);

    r.hands.clickAt(r.centreOf("FIRE"), GetParam());
    r.play(150);
    EXPECT_EQ(r.bullets.size(), 2u) << "the next click is the next shot";
    EXPECT_EQ(gun.Clip, 28);
}

TEST_P(RangeButtons, ReloadRunsOneReload) {
    Range r;
    r.restOn("RELOAD");
    Gun& gun = r.gun();
    ASSERT_EQ(gun.Clip, 30);
    int reloads = 0;
    bool reloading = false;
    r.hands.clickAt(r.centreOf("RELOAD"), GetParam());
    EXPECT_EQ(gun.gunState, 4) << "the click starts the reload";
    for (int i = 0; i < 300; ++i) {
        if (gun.gunState == 4 && !reloading) ++reloads;
        reloading = gun.gunState == 4;
        r.play(1);
    }
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(gun.Clip, 29) << "a full magazine and a cartridge chambered";
    EXPECT_EQ(gun.AmmoIn, 1);
    EXPECT_TRUE(r.bullets.empty()) << "reloading fires nothing";
}

TEST_P(RangeButtons, ScopeStepsOneZoomLevel) {
    Range r;
    r.restOn("SCOPE");
    Gun& gun = r.gun();
    ASSERT_FALSE(gun.Zooming);
    r.hands.clickAt(r.centreOf("SCOPE"), GetParam());
    r.play(60);
    EXPECT_TRUE(gun.Zooming);
    EXPECT_EQ(gun.IndexZoom, 1) << "one level per click";
    EXPECT_NEAR(r.mainCamera().fieldOfView, gun.ZoomFOVLists[1], 0.5f);
    EXPECT_TRUE(r.bullets.empty()) << "zooming fires nothing";
}

INSTANTIATE_TEST_SUITE_P(Hands, RangeButtons, ::testing::Values(Hand::Mouse, Hand::Finger),
                         [](const auto& info) { return info.param == Hand::Mouse ? "mouse" : "finger"; });

}  // namespace
