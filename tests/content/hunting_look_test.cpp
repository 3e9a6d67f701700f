// The hunting ground's look area played with the real pointer and fingers through the input
// system: only a drag that starts on the view turns it. Reaching for SCOPE or FIRE with the
// mouse, clicking them, or moving while one of them is held leaves the view where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/ui/ScreenWidgets.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"
#include "weapon/rifle/Guns_Selection.h"
#include "weapon/view/FPSController.h"

namespace {

using Hand = PlayerInput::Hand;

/// The hunting scene opened as the game opens it, the objective acknowledged and the rifle up.
struct Look : GameFixture {
    PlayerInput hands{[this](int n) { frames(n); }};

    Look() {
        Guns_Selection::g_no = 0;
        EXPECT_TRUE(game->openFirst("GamePlay_Hunting"));
        frames(2);
        EXPECT_TRUE(hands.press("OK")) << "the objective's OK";
        frames(150);  // the rifle rises into place
        // The hunter holds his breath (left shift) all along: the scope's wander then adds
        // nothing to the view, so any turn measured is the controls'.
        PlayerInput::state().pushKeyDown("left shift");
        frames(60);
    }

    FPSController& view() { return *scene().find("Player")->getComponent<FPSController>(); }
    /// Where the view is headed (yaw, pitch in degrees), before its smoothing.
    ws::Vec2 heading() { return {view().rotationXtemp, view().rotationYtemp}; }
    /// Where the camera really looks, as a unit vector.
    ws::Vec3 facing() { return scene().find("Player/Eyes/Main Camera")->transform().forward(); }
    ws::Vec2 centreOf(const char* label) {
        const std::optional<ws::ScreenButton> b = PlayerInput::button(label);
        if (!b || !PlayerInput::pressable(*b)) throw std::runtime_error(std::string(label) + " cannot be pressed");
        return b->rect.center();
    }
    /// The mouse pointer glides to `to` (canvas units) in `steps` moves, a frame each, no button held.
    void glide(const ws::Vec2& from, const ws::Vec2& to, int steps) {
        for (int i = 1; i <= steps; ++i) hands.moveTo(from + (to - from) * (float(i) / float(steps)), Hand::Mouse);
    }
};

/// The open view, inside the look area, away from every button.
constexpr ws::Vec2 kView{820.f, 250.f};

/// Degrees the view may move on its own with the breath held (the camera's bob settling).
constexpr float kWander = 0.05f;

void expectSameView(Look& l, const ws::Vec2& heading, const ws::Vec3& facing, const char* what) {
    EXPECT_NEAR(l.heading().x, heading.x, kWander) << what;
    EXPECT_NEAR(l.heading().y, heading.y, kWander) << what;
    EXPECT_GT(glm::dot(l.facing(), facing), std::cos(glm::radians(kWander))) << what;
}

}  // namespace

TEST(HuntLook, ThePointerOnItsWayToScopeAndFireAndClickingThemTurnsNothing) {
    Look l;
    PlayerInput::state().pushMouseMove(ws::screen_widgets::toScreen(kView));
    l.frames(5);
    const ws::Vec2 heading = l.heading();
    const ws::Vec3 facing = l.facing();

    const ws::Vec2 scope = l.centreOf("SCOPE");
    l.glide(kView, scope, 12);
    l.frames(30);
    expectSameView(l, heading, facing, "the pointer passing over the view onto SCOPE");
    for (int click = 0; click < 3; ++click) {
        l.hands.clickAt(scope, Hand::Mouse);
        l.frames(60);
        expectSameView(l, heading, facing, ("SCOPE clicked " + std::to_string(click + 1) + " times").c_str());
    }

    const ws::Vec2 fire = l.centreOf("FIRE");
    l.glide(scope, fire, 12);
    l.frames(30);
    expectSameView(l, heading, facing, "the pointer from SCOPE onto FIRE");
    l.hands.clickAt(fire, Hand::Mouse);
    l.frames(300);  // the shot, the bullet camera, the bolt
    EXPECT_NEAR(l.heading().x, heading.x, kWander) << "FIRE clicked: the kick lifts the view, the heading stays";
    EXPECT_NEAR(l.heading().y, heading.y, kWander) << "FIRE clicked: the kick lifts the view, the heading stays";
}

TEST(HuntLook, ADragThatStartsOffTheLookAreaTurnsNothing) {
    struct Case {
        const char* from;  ///< a button's label, or "" for the open view left of the look area
        Hand hand;
    };
    for (const Case& c :
         {Case{"SCOPE", Hand::Mouse}, Case{"SCOPE", Hand::Finger}, Case{"FIRE", Hand::Mouse}, Case{"", Hand::Finger}}) {
        SCOPED_TRACE(std::string(*c.from ? c.from : "left of the look area") +
                     (c.hand == Hand::Mouse ? " with the mouse" : " with a finger"));
        Look l;
        const ws::Vec2 at = *c.from ? l.centreOf(c.from) : ws::Vec2(200.f, 250.f);
        PlayerInput::state().pushMouseMove(ws::screen_widgets::toScreen(at));
        l.frames(5);
        const ws::Vec2 heading = l.heading();
        // Held there, slid across the view, let go on it.
        l.hands.drag(at, kView, 10, c.hand);
        l.frames(5);  // the view takes a look in a frame later
        EXPECT_NEAR(l.heading().x, heading.x, kWander);
        EXPECT_NEAR(l.heading().y, heading.y, kWander);
    }
}

TEST(HuntLook, ADragThatStartsOnTheViewTurnsIt) {
    for (Hand hand : {Hand::Finger, Hand::Mouse}) {
        SCOPED_TRACE(hand == Hand::Mouse ? "the mouse" : "a finger");
        Look l;
        PlayerInput::state().pushMouseMove(ws::screen_widgets::toScreen(kView));
        l.frames(5);
        const ws::Vec2 heading = l.heading();
        l.hands.drag(kView, kView + ws::Vec2(120.f, -60.f), 6, hand);
        EXPECT_GT(l.heading().x, heading.x + 1.f) << "dragging right turns the view right";
        EXPECT_GT(l.heading().y, heading.y + 0.5f) << "dragging up looks up";
        const ws::Vec2 turned = l.heading();
        // A drag from the view that ends on a button is still the view's.
        l.hands.drag(kView, l.centreOf("SCOPE"), 6, hand);
        EXPECT_GT(std::abs(l.heading().x - turned.x), 1.f) << "a drag from the view onto SCOPE turns it too";
    }
}
