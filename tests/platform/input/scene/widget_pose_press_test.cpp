// Presses land where a widget is shown: a button moved, scaled or turned by its object's
// transform (or a parent's) is pressed where the player sees it and no longer where the
// layout left it, and one scaled to nothing or faded out takes no press. Played through
// the input system.

#include <gtest/gtest.h>

#include "TapCounter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAnimation.h"
#include "support/HeadlessWorld.h"
#include "support/PlayerInput.h"

namespace ws {
namespace {

using Hand = PlayerInput::Hand;

/// A 600 x 300 panel in the middle of the 1280 x 720 canvas (340..940 x 210..510) holding
/// a 200 x 100 "Play" button at its left (rest 340..540 x 310..410, centre 440, 360).
struct MenuWorld : HeadlessWorld {
    PlayerInput hands{[this](int n) { frames(n); }};
    Image* panel = nullptr;
    Button* play = nullptr;
    Taps* taps = nullptr;

    MenuWorld() {
        world.addSystem(std::make_unique<InputSystem>(InputSystem::Events::Injected));
        Canvas::setScreenSize(1280, 720);
        GameObject& ui = scene->createObject("Menu");
        ui.addComponent<Canvas>();
        panel = &scene->createObject("Panel", &ui).addComponent<Image>();
        panel->place({0.5f, 0.5f}, {0.f, 0.f}, {600.f, 300.f});
        GameObject& button = scene->createObject("Play", &panel->gameObject());
        play = &button.addComponent<Button>();
        play->place({0.f, 0.5f}, {100.f, 0.f}, {200.f, 100.f});
        taps = &button.addComponent<Taps>();
        play->bind(button, "Tap");
        frames(1);
    }
    Transform& at(Component* c) { return c->transform(); }
};

class PosedPresses : public ::testing::TestWithParam<Hand> {};

TEST_P(PosedPresses, AMovedButtonIsPressedWhereItIsDrawnAndNotWhereItWas) {
    MenuWorld w;
    w.at(w.play).setLocalPosition({400.f, 0.f, 0.f});  // now 740..940 x 310..410
    const auto shown = PlayerInput::button("Play");
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(shown->rect.center().x, 840.f, 1e-3f) << "listed where it is shown";
    w.hands.clickAt({440.f, 360.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 0) << "where the layout left it";
    w.hands.clickAt({900.f, 400.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 1);
    EXPECT_TRUE(w.hands.press("Play", GetParam()));
    EXPECT_EQ(w.taps->taps, 2);
}

TEST_P(PosedPresses, AParentsScaleCarriesItsButtonsAndATurnTurnsWherePressesLand) {
    MenuWorld w;
    // Half size about the panel's centre (640, 360): the button shows at 490..590 x 335..385.
    w.at(w.panel).setLocalScale({0.5f, 0.5f, 1.f});
    w.hands.clickAt({360.f, 330.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 0) << "inside the rest rectangle, outside the shown one";
    w.hands.clickAt({580.f, 380.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 1);

    // Turned a quarter clockwise about the panel's centre: the button stands above it,
    // 100 wide and 200 tall (590..690 x 60..260).
    w.at(w.panel).setLocalScale({1.f, 1.f, 1.f});
    w.at(w.panel).setLocalEulerAngles({0.f, 0.f, 90.f});
    w.hands.clickAt({440.f, 360.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 1);
    w.hands.clickAt({655.f, 170.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 2);
}

TEST_P(PosedPresses, AButtonScaledToNothingOrFadedOutTakesNoPress) {
    MenuWorld w;
    struct Case {
        const char* what;
        Vec3 scale;
        float panelAlpha;
    } cases[] = {
        {"scaled to nothing", {0.f, 0.f, 1.f}, 1.f},
        {"flat", {1.f, 0.f, 1.f}, 1.f},
        {"its panel faded out", {1.f, 1.f, 1.f}, 0.f},
    };
    for (const Case& c : cases) {
        w.at(w.play).setLocalScale(c.scale);
        w.panel->alpha = c.panelAlpha;
        EXPECT_FALSE(PlayerInput::button("Play").has_value()) << c.what;
        w.hands.clickAt({440.f, 360.f}, GetParam());
        EXPECT_EQ(w.taps->taps, 0) << c.what;
    }
    w.panel->alpha = 0.05f;  // faint is still there
    w.at(w.play).setLocalScale({1.f, 1.f, 1.f});
    EXPECT_TRUE(w.hands.press("Play", GetParam()));
    EXPECT_EQ(w.taps->taps, 1);
}

TEST_P(PosedPresses, AnAnimatedButtonIsPressedWhereItIsNowAndComesToRestWhereItWasLaidOut) {
    MenuWorld w;
    auto& slide = w.play->gameObject().addComponent<UiAnimation>();
    slide.wrap = UiAnimationWrap::Once;
    slide.keys = {{0.f, Vec2(400.f, 0.f)}, {1.f}};  // from 400 units right, steadily
    w.frames(25, 0.02);  // plays from its first frame: 0.48 s in, 208 units right of its rest
    EXPECT_TRUE(slide.isPlaying());
    // A press takes two frames (down, up) in which it moves on by 16 units.
    w.hands.clickAt({350.f, 360.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 0) << "the left end of its rest, not yet reached";
    w.hands.clickAt({720.f, 360.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 1) << "where it is drawn now";
    w.frames(30, 0.02);
    EXPECT_FALSE(slide.isPlaying());
    EXPECT_EQ(w.at(w.play).localPosition(), Vec3(0.f)) << "at rest once it has arrived";
    w.hands.clickAt({350.f, 360.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 2);

    // Popping in from nothing: no press lands until it has grown.
    slide.keys = UiAnimation::popIn(0.4f);
    slide.play();
    w.hands.clickAt({440.f, 360.f}, GetParam());
    EXPECT_EQ(w.taps->taps, 2) << "too small and faint to press in its first frames";
    w.frames(20, 0.02);
    EXPECT_TRUE(w.hands.press("Play", GetParam()));
    EXPECT_EQ(w.taps->taps, 3);
}

INSTANTIATE_TEST_SUITE_P(Hands, PosedPresses, ::testing::Values(Hand::Mouse, Hand::Finger),
                         [](const auto& info) { return info.param == Hand::Mouse ? "mouse" : "finger"; });

}  // namespace
}  // namespace ws
