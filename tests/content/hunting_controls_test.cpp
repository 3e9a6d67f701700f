// The hunting ground's controls played as a player plays them, through the input system:
// the desktop's mouse and keys and the phone's on-screen buttons and touch areas work the
// same rifle side by side, and never both for one press. The rifle that fires is the one
// chosen in the shop.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Time.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/GunHanddle.h"
#include "weapon/rifle/Guns_Selection.h"
#include "weapon/view/FPSController.h"

namespace {

using Hand = PlayerInput::Hand;

/// The hunting scene opened as the game opens it, the objective acknowledged and the rifle
/// up, counting the bullets fired.
struct Hunt : GameFixture {
    // Hands get play() as their way to pass frames, so a bullet that appears in the middle of a
    // press or drag is counted too.
    PlayerInput hands{[this](int n) { play(n); }};
    // Holds object ids, not a running count, so a bullet in flight for many frames counts once. It
    // is never cleared: after a second shot the expected size is 2.
    std::set<uint64_t> bullets;
    std::set<std::string> bulletNames;

    // The rifle number must be set before the scene opens, since the scene comes up with that
    // rifle in hand. The checks are EXPECT because gtest's ASSERT macros return from the function
    // and cannot be used in a constructor.
    explicit Hunt(int rifle = 0) {
        Guns_Selection::g_no = rifle;
        EXPECT_TRUE(game->openFirst("GamePlay_Hunting"));
        play(2);
        EXPECT_TRUE(hands.press("OK")) << "the objective's OK";
        play(150);  // the rifle rises into place
    }
    // The choice is static and would leak into the next test. Resetting it here also covers a test
    // that a failed ASSERT ends early.
    ~Hunt() { Guns_Selection::g_no = 0; }

    // Looks for bullets after every single frame, as one could come and go within a longer wait.
    // Templates carry the tag too and are skipped; a name is noted only when its id is new.
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            for (ws::GameObject* b : scene().findAllWithTag("Bullet"))
                if (!b->isTemplate() && bullets.insert(b->id().key()).second) bulletNames.insert(b->name());
        }
    }
    ws::GameObject& player() { return *scene().find("Player"); }
    FPSController& view() { return *player().getComponent<FPSController>(); }
    Gun& gun() { return *player().getComponent<GunHanddle>()->CurrentGun; }
    // A missing button and one that is shown but cannot be pressed both throw. gtest reports that
    // as a failure naming the label, and no click lands on a made-up point.
    ws::Vec2 centreOf(const char* label) {
        const std::optional<ws::ScreenButton> b = PlayerInput::button(label);
        if (!b || !PlayerInput::pressable(*b)) throw std::runtime_error(std::string(label) + " cannot be pressed");
        return b->rect.center();
    }
    /// Waits out the shot: the bullet camera, the bolt, and the view back.
    void settle() { play(200); }
};

// Carries only the choice of mouse or finger; each test builds its own Hunt, so every run starts
// from a freshly opened scene.
class HuntButtons : public ::testing::TestWithParam<Hand> {};

TEST_P(HuntButtons, OneClickOnFireIsOneBullet) {
    Hunt h;
    // Rest the mouse on the button first (reaching for it turns nothing).
    PlayerInput::state().pushMouseMove(ws::screen_widgets::toScreen(h.centreOf("FIRE")));
    h.play(2);
    Gun& gun = h.gun();
    // Read before the press so that the bullets seen and the rounds left can be checked against
    // each other: one bullet, one round fewer.
    const int clip = gun.Clip;
    ASSERT_EQ(gun.AmmoIn, 1);
    h.hands.clickAt(h.centreOf("FIRE"), GetParam());
    h.settle();
    EXPECT_EQ(h.bullets.size(), 1u) << "one press, one bullet: not one from the button and one from the mouse";
    EXPECT_EQ(gun.Clip, clip - 1);
    // The button is looked up again and pressed only after settle(), when the rifle is ready for
    // another shot.
    h.hands.clickAt(h.centreOf("FIRE"), GetParam());
    h.settle();
    EXPECT_EQ(h.bullets.size(), 2u) << "the next press is the next shot";
}

TEST_P(HuntButtons, ScopeStepsThroughTheScopeAndBackToTheOpenView) {
    Hunt h;
    Gun& gun = h.gun();
    ws::GameObject& overlay = gun.crossHairOwnUse->gameObject();
    // Level 0 is the open view, so the loop starts at 1. With three entries, two clicks reach
    // levels 1 and 2 and the third, after the loop, takes the scope down.
    const size_t levels = gun.ZoomFOVLists.size();
    for (size_t level = 1; level < levels; ++level) {
        h.hands.clickAt(h.centreOf("SCOPE"), GetParam());
        // The frames give the camera time to reach the new field of view, which is then checked to
        // within half a unit.
        h.play(60);
        EXPECT_TRUE(overlay.activeSelf()) << "the scope picture at level " << level;
        EXPECT_FALSE(gun.simpleAim->gameObject().activeSelf()) << "the aim dot gives way to the reticle";
        EXPECT_EQ(gun.IndexZoom, int(level));
        EXPECT_NEAR(h.view().FPSCamera->fieldOfView, gun.ZoomFOVLists[level], 0.5f);
    }
    h.hands.clickAt(h.centreOf("SCOPE"), GetParam());
    h.play(60);
    EXPECT_FALSE(overlay.activeSelf()) << "after the strongest level the scope comes down";
    EXPECT_FALSE(gun.Zooming);
    EXPECT_TRUE(h.bullets.empty()) << "scoping fires nothing";
}

// Runs each HuntButtons test twice, and the lambda ends the test names in "mouse" or "finger" in
// place of a bare index.
INSTANTIATE_TEST_SUITE_P(Hands, HuntButtons, ::testing::Values(Hand::Mouse, Hand::Finger),
                         [](const auto& info) { return info.param == Hand::Mouse ? "mouse" : "finger"; });

TEST(HuntControls, AClickOnTheViewFiresOnceAndATapThereOnlyLooks) {
    Hunt h;
    const ws::Vec2 view{820.f, 250.f};  // the open view, inside the look area, away from every button
    PlayerInput::state().pushMouseMove(ws::screen_widgets::toScreen(view));
    h.play(2);
    h.hands.clickAt(view, Hand::Mouse);
    h.settle();
    EXPECT_EQ(h.bullets.size(), 1u) << "the left mouse button fires once, the touch area adds nothing";

    // Taken after the shot has settled, so only the drag that follows can account for the turn.
    const float yaw = h.view().rotationXtemp;
    h.hands.drag(view, view + ws::Vec2(120.f, 0.f), 6, Hand::Finger);
    h.settle();
    EXPECT_EQ(h.bullets.size(), 1u) << "a finger on the view aims; it does not fire";
    EXPECT_GT(h.view().rotationXtemp, yaw + 1.f) << "dragging right turns the view right";
}

TEST(HuntControls, WalkingWithTheArrowsAndJumpingWithSpacePressNoButton) {
    Hunt h;
    // Starts after Hunt has already pressed OK, so the list should hold only what the keys below
    // set off.
    ws::FiredBindings fired;
    // In a menu, tab and the arrows would move the focus and space or return would press what has
    // it. The order gives each a chance to do so here, and the last check wants no focus at all.
    for (const char* k : {"tab", "down", "left", "space", "return", "space"}) h.hands.key(k);
    h.settle();
    EXPECT_EQ(h.bullets.size(), 0u) << "no key reached FIRE";
    EXPECT_TRUE(fired.list().empty()) << "no key pressed a button of the play screen";
    EXPECT_EQ(ws::InputSystem::get()->menuNavigator().focused(), nullptr);
}

TEST(HuntControls, EscapePausesTheLevelAndEscapeAgainResumesIt) {
    Hunt h;
    h.hands.key("escape");
    EXPECT_TRUE(PlayerInput::button("RESUME").has_value()) << "the pause panel shows";
    // Time scale is shared by the whole process, so the second escape also puts it back to 1 for
    // the tests that follow.
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);
    h.hands.key("escape");
    EXPECT_FALSE(PlayerInput::button("RESUME").has_value());
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
}

TEST(HuntControls, TheZoomSliderFollowsAThumbHeldOnIt) {
    Hunt h;
    Gun& gun = h.gun();
    ws::Slider& slider = *h.scene().find("HUD/ZoomSlider")->getComponent<ws::Slider>();
    const ws::Rect r = slider.rect();
    const float yaw = h.view().rotationXtemp;
    // Screen y grows downwards, so max.y is the bottom edge. Starting 4 units inside it puts the
    // thumb on the slider, and the hold then lasts through both moves.
    h.hands.down({r.center().x, r.max.y - 4.f}, Hand::Finger);
    h.hands.moveTo({r.center().x, r.min.y - 30.f}, Hand::Finger);  // past the top: still the top
    h.play(60);
    EXPECT_EQ(slider.value(), slider.maxValue);
    EXPECT_EQ(gun.IndexZoom, int(gun.ZoomFOVLists.size()) - 1) << "the strongest zoom";
    EXPECT_TRUE(gun.crossHairOwnUse->gameObject().activeSelf());
    // Still the same touch, now dragged 30 units below the bottom. The value must stop at exactly
    // 0, just as it stopped at the maximum above the top.
    h.hands.moveTo({r.center().x, r.max.y + 30.f}, Hand::Finger);
    h.hands.up(Hand::Finger);
    h.play(60);
    EXPECT_EQ(slider.value(), 0.f);
    EXPECT_FALSE(gun.crossHairOwnUse->gameObject().activeSelf()) << "down at the bottom: the open view";
    EXPECT_NEAR(h.view().rotationXtemp, yaw, 0.5f)
        << "the thumb on the slider does not turn the view (the scope's wander aside)";
}

TEST(HuntControls, TheMoveStickIsDrawnAndFollowsTheThumb) {
    Hunt h;
    ws::GameObject* knob = h.scene().find("HUD/Controls/Move Knob");
    ws::GameObject* ring = h.scene().find("HUD/Controls/Move Area");
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(ring, nullptr);
    const ws::Rect area = ring->getComponent<ws::Image>()->rect();
    EXPECT_LT(area.max.x, 400.f) << "bottom left";
    EXPECT_GT(area.min.y, 360.f) << "bottom left";
    EXPECT_FALSE(h.scene().find("HUD/Controls/Look Glow")) << "the look mark shows only under a finger";
    // The knob's place before any touch, used below to measure both how far it moves and whether
    // it returns.
    const ws::Vec2 rest = knob->getComponent<ws::Image>()->rect().center();
    EXPECT_NEAR(rest.x, area.center().x, 1.f);
    EXPECT_NEAR(rest.y, area.center().y, 1.f);

    h.hands.down(area.center(), Hand::Finger);
    // Minus y is up on the screen. Of these 60 units the knob must follow more than 40, and one
    // frame is enough for both it and the walking direction.
    h.hands.moveTo(area.center() + ws::Vec2(0.f, -60.f), Hand::Finger);
    h.play(1);
    EXPECT_GT(h.view().direction.z, 0.5f) << "pushing up walks forward";
    EXPECT_LT(knob->getComponent<ws::Image>()->rect().center().y, rest.y - 40.f) << "the knob goes with the thumb";
    h.hands.up(Hand::Finger);
    h.play(1);
    EXPECT_NEAR(knob->getComponent<ws::Image>()->rect().center().y, rest.y, 1.f) << "and springs back";
}

TEST(HuntRifles, TheChosenRifleIsShownAndFiresWithItsOwnTuning) {
    // Sets keep only different values, so their sizes tell how many rifles differ. With six
    // rifles, at least 5 cooldowns lets one pair share a value, and at least 4 clip sizes leaves a
    // little more room.
    std::set<float> rates;
    std::set<int> clips;
    for (int rifle = 0; rifle < 6; ++rifle) {
        SCOPED_TRACE("rifle " + std::to_string(rifle));
        // A new game for each rifle; it is torn down at the end of the pass, which sets the choice
        // back to 0 before the next one is made.
        Hunt h(rifle);
        const std::string name = "Rifle" + std::to_string(rifle);
        // Checks all six paths, so the chosen rifle must be there and the other five must not.
        for (int other = 0; other < 6; ++other) {
            const std::string path = "Player/Eyes/Main Camera/Gun Camera/Rifle" + std::to_string(other);
            EXPECT_EQ(h.scene().find(path) != nullptr, other == rifle) << path;
        }
        Gun& gun = h.gun();
        ASSERT_EQ(gun.gameObject().name(), name);
        rates.insert(gun.CooldownTime);
        clips.insert(gun.ClipSize);
        h.hands.clickAt(h.centreOf("FIRE"), Hand::Finger);
        h.settle();
        ASSERT_EQ(h.bullets.size(), 1u);
        // Searching backwards from position 0 makes this a test of the beginning only, so rifle 3
        // needs a name starting "Rifle3 Bullet" and whatever follows is free. The ASSERT above
        // ensures there is a name to read.
        EXPECT_EQ(h.bulletNames.begin()->rfind(name + " Bullet", 0), 0u) << *h.bulletNames.begin();
    }
    EXPECT_GE(rates.size(), 5u) << "each rifle handles differently";
    EXPECT_GE(clips.size(), 4u);
}

}  // namespace
