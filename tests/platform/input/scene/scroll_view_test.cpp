// A long list in a scroll view, played through the input system: only the rows in the
// viewport are there to be pressed, a drag moves the list without pressing the row it
// started on, a tap still presses once, and the wheel and the paging keys move it within
// the content.

#include <gtest/gtest.h>

#include <string>

#include "TapCounter.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/HeadlessWorld.h"
#include "support/PlayerInput.h"

namespace ws {
namespace {

using Hand = PlayerInput::Hand;

constexpr int kRows = 45;
constexpr float kRow = 50.f;
// 45 rows of 50 make 2250 units; less the 500 in sight, the list can travel 1750.
constexpr float kMaxScroll = kRows * kRow - 500.f;  // the viewport is 500 units tall

/// A 400 x 500 viewport in the middle of a 1280 x 720 screen (canvas 440..840 x 110..610)
/// showing ten of 45 rows of 50 units, "Level 1" to "Level 45".
struct ListWorld : HeadlessWorld {
    InputSystem& input;
    ScrollView* list = nullptr;
    // The lambda lets each gesture run frames of this very world. It captures this, so a ListWorld
    // must stay where it was built.
    PlayerInput hands{[this](int n) { frames(n); }};

    ListWorld() : input(world.addSystem(std::make_unique<InputSystem>(InputSystem::Events::Injected))) {
        Canvas::setScreenSize(1280, 720);
        GameObject& ui = scene->createObject("Menu");
        ui.addComponent<Canvas>();
        GameObject& view = scene->createObject("Levels", &ui);
        list = &view.addComponent<ScrollView>();
        list->place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 500.f});
        for (int i = 0; i < kRows; ++i) {
            GameObject& row = scene->createObject("Level " + std::to_string(i + 1), &view);
            auto& b = row.addComponent<Button>();
            // Each row spans the viewport's width and hangs from its top: row 1 lies at 0..50 and
            // row 11 at 500..550, just past the bottom edge. Names count from 1 while i counts
            // from 0.
            b.anchorMin = {0.f, 0.f};
            b.anchorMax = {1.f, 0.f};
            b.offsetMin = {0.f, float(i) * kRow};
            b.offsetMax = {0.f, float(i + 1) * kRow};
            row.addComponent<Taps>();
            b.bind(row, "Tap");
        }
        frames(1);
    }
    int taps(int level) { return scene->find("Level " + std::to_string(level))->getComponent<Taps>()->taps; }
    bool shown(int level) { return PlayerInput::button("Level " + std::to_string(level)).has_value(); }
    // Call this only for a row that is shown, as the optional is dereferenced unchecked. For a row
    // cut by the edge it is the centre of the part in sight.
    Vec2 centre(int level) { return PlayerInput::button("Level " + std::to_string(level))->rect.center(); }
    // The pointer is put over the list, by default at its middle, before the wheel turns. The
    // point is given in canvas units and converted for the screen.
    void wheel(float notches, const Vec2& at = {640.f, 360.f}) {
        PlayerInput::state().pushMouseMove(screen_widgets::toScreen(at));
        PlayerInput::state().pushScroll(notches);
        frames(1);
    }
};

class ScrollHands : public ::testing::TestWithParam<Hand> {};

TEST_P(ScrollHands, RowsOutsideTheViewportCannotBePressedUntilADragBringsThemIn) {
    ListWorld w;
    for (int level = 1; level <= 10; ++level) EXPECT_TRUE(w.shown(level)) << level;
    for (int level = 11; level <= kRows; ++level) EXPECT_FALSE(w.shown(level)) << level;
    EXPECT_FALSE(w.hands.press("Level 11", GetParam()));
    // Where row 11 is laid out, just below the viewport: nothing is pressed.
    w.hands.clickAt({640.f, 635.f}, GetParam());
    EXPECT_EQ(w.taps(11), 0);

    // Drag the list up by 300 units, starting on row 5.
    const Vec2 from = w.centre(5);
    // Row 5's centre is at y 335, so the drag ends at y 35, above the viewport's top at 110: the
    // list keeps following a finger that has left it. 300 units are six rows, which leaves rows 7
    // to 16 in sight.
    w.hands.drag(from, from - Vec2(0.f, 300.f), 6, GetParam());
    EXPECT_FLOAT_EQ(w.list->scroll(), 300.f) << "the list follows the finger, the slop included";
    EXPECT_EQ(w.taps(5), 0) << "a drag does not press the row it started on";
    for (int level = 1; level <= kRows; ++level) EXPECT_EQ(w.taps(level), 0) << level;
    EXPECT_FALSE(w.shown(6)) << "scrolled out above";
    EXPECT_TRUE(w.shown(16));
    EXPECT_FALSE(w.shown(17));

    ASSERT_TRUE(w.hands.press("Level 16", GetParam()));
    EXPECT_EQ(w.taps(16), 1) << "a tap presses exactly once";
    EXPECT_FLOAT_EQ(w.list->scroll(), 300.f) << "and does not move the list";
}

TEST_P(ScrollHands, ADragBackToWhereItStartedStillPressesNothingAndAWobbleWithinTheSlopClicks) {
    ListWorld w;
    const Vec2 at = w.centre(3);
    const Button& row = *w.scene->find("Level 3")->getComponent<Button>();
    w.hands.down(at, GetParam());
    EXPECT_TRUE(row.pressed());
    // 40 units is past the slop, so the list takes the gesture over for good: coming back to the
    // start brings the scroll back to 0 but not the click.
    w.hands.moveTo(at - Vec2(0.f, 40.f), GetParam());
    EXPECT_FALSE(row.pressed()) << "the list took the finger: the row looks let go";
    w.hands.moveTo(at, GetParam());
    w.hands.up(GetParam());
    EXPECT_EQ(w.taps(3), 0);
    EXPECT_FLOAT_EQ(w.list->scroll(), 0.f);

    // A new press begins afresh. Five across and six up stays within the slop, so the row keeps
    // the finger and the list does not move.
    w.hands.down(at, GetParam());
    w.hands.moveTo(at + Vec2(5.f, -6.f), GetParam());
    w.hands.up(GetParam());
    EXPECT_EQ(w.taps(3), 1) << "a finger's wobble is still a tap";
    EXPECT_FLOAT_EQ(w.list->scroll(), 0.f);
}

TEST_P(ScrollHands, DragsStopAtBothEndsOfTheContent) {
    ListWorld w;
    const Vec2 mid{640.f, 360.f};
    w.hands.drag(mid, mid + Vec2(0.f, 200.f), 4, GetParam());
    EXPECT_FLOAT_EQ(w.list->scroll(), 0.f) << "nothing above the first row";
    // Each drag is worth 480 units, so the fourth would reach 1920 and is stopped at 1750; the
    // last two push against the end.
    for (int i = 0; i < 6; ++i) w.hands.drag({640.f, 600.f}, {640.f, 120.f}, 4, GetParam());
    EXPECT_FLOAT_EQ(w.list->scroll(), kMaxScroll);
    EXPECT_TRUE(w.shown(45));
    EXPECT_FLOAT_EQ(w.centre(45).y, 585.f) << "the last row sits on the viewport's bottom";
    ASSERT_TRUE(w.hands.press("Level 45", GetParam()));
    EXPECT_EQ(w.taps(45), 1);
}

// Runs each ScrollHands test once by mouse and once by finger. The lambda's names become part of
// the test names, so they must differ and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(MouseAndFinger, ScrollHands, ::testing::Values(Hand::Mouse, Hand::Finger),
                         [](const auto& info) { return info.param == Hand::Mouse ? "Mouse" : "Finger"; });

TEST(ScrollView, TheWheelOverTheListAndThePagingKeysScrollItWithinTheContent) {
    ListWorld w;
    w.wheel(-3.f);
    EXPECT_FLOAT_EQ(w.list->scroll(), 3.f * w.list->wheelStep) << "a notch towards the player shows what is below";
    w.wheel(1.f);
    EXPECT_FLOAT_EQ(w.list->scroll(), 2.f * w.list->wheelStep);
    // At 60 units a notch, 50 notches would be 3000, more than the list can travel, so this and
    // the next turn check the clamp at either end.
    w.wheel(50.f);
    EXPECT_FLOAT_EQ(w.list->scroll(), 0.f);
    w.wheel(-50.f);
    EXPECT_FLOAT_EQ(w.list->scroll(), kMaxScroll);

    w.hands.key("Home");
    EXPECT_FLOAT_EQ(w.list->scroll(), 0.f);
    // A page is the viewport's 500 less one row of 50, so row 10, the last one in sight, becomes
    // the first.
    w.hands.key("PageDown");
    EXPECT_FLOAT_EQ(w.list->scroll(), 450.f) << "most of a page: the last row stays in sight";
    EXPECT_TRUE(w.shown(10));
    w.hands.key("PageUp");
    EXPECT_FLOAT_EQ(w.list->scroll(), 0.f);
    w.hands.key("End");
    EXPECT_FLOAT_EQ(w.list->scroll(), kMaxScroll);
    EXPECT_TRUE(w.hands.press("Level 45"));
    EXPECT_EQ(w.taps(45), 1);
}

TEST(ScrollView, ARowCutByTheEdgeIsReportedAndPressedByThePartInSight) {
    ListWorld w;
    w.wheel(-0.5f);  // 30 units: row 1 shows its lower 20, row 11 its upper 30
    ASSERT_TRUE(w.shown(1));
    // At scroll 30 row 1 is laid out at 80..130. The reported rect starts at 110 because it is cut
    // to the viewport, so its centre, y 120, is a point that can be pressed.
    const Rect r = PlayerInput::button("Level 1")->rect;
    EXPECT_FLOAT_EQ(r.min.y, 110.f);
    EXPECT_FLOAT_EQ(r.max.y, 130.f);
    // Just above the viewport, where row 1's cut-off part is laid out: no press.
    w.hands.clickAt({640.f, 100.f});
    EXPECT_EQ(w.taps(1), 0);
    EXPECT_TRUE(w.hands.press("Level 1"));
    EXPECT_TRUE(w.hands.press("Level 11"));
    EXPECT_EQ(w.taps(1), 1);
    EXPECT_EQ(w.taps(11), 1);
}

TEST(ScrollView, ContentThatFitsDoesNotScroll) {
    ListWorld w;
    // Five active rows make 250 units, less than the viewport's 500, so there is nowhere to
    // scroll: inactive rows add nothing to the content.
    for (int level = 6; level <= kRows; ++level) w.scene->find("Level " + std::to_string(level))->setActive(false);
    w.wheel(-5.f);
    w.hands.key("End");
    EXPECT_FLOAT_EQ(w.list->scroll(), 0.f);
}

}  // namespace
}  // namespace ws
