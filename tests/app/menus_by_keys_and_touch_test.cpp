// The way from the main menu into a hunting level played with the keyboard alone and with a
// finger alone, on the real screens: the mode choice, the hunting grounds, a level, the gun
// shop and the loading bar into the level.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/input/scene/InputSystem.h"
#include "state/SettingsKeys.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"

namespace {

struct Walk : GameFixture {
    PlayerInput hands{[this](int n) { frames(n); }};
    Walk() {
        EXPECT_TRUE(game->openFirst("MainMenu"));
        frames(2);
    }
    std::string focus() {
        const ws::GameObject* o = ws::InputSystem::get()->menuNavigator().focused();
        return o ? o->name() : "";
    }
    /// Tabs until the button called `name` has the focus (at most once round a full level grid).
    bool tabTo(const std::string& name) {
        for (int i = 0; i < 80 && focus() != name; ++i) hands.key("tab");
        return focus() == name;
    }
    /// Focus `name` with Tab and press it with Enter.
    void enter(const std::string& name) {
        ASSERT_TRUE(tabTo(name)) << name << " in " << scene().name() << " never takes the focus";
        hands.key("return");
        frames(2);
    }
    /// Through the 7 s loading bar into the level (at 60 frames a second).
    void load() { frames(7 * 60 + 20); }
};

TEST(MenusByKeys, TabAndEnterReachASnowLevelWithTheFirstRifleAndEscapeBacksOut) {
    Walk w;
    w.enter("Play");
    ASSERT_EQ(w.scene().name(), "ModeSelection");
    w.enter("Hunting");
    EXPECT_EQ(w.game->settings().get(keys::Mode), 1);
    w.enter("Launch");
    ASSERT_EQ(w.scene().name(), "EnvironmentSelection");
    w.frames(10);  // the screen fades in

    // Escape backs out of a level group to the grounds, and from the grounds to the modes.
    w.enter("SNOW Card");
    ASSERT_TRUE(PlayerInput::button("Level 1"));
    w.hands.key("escape");
    w.frames(2);
    EXPECT_FALSE(PlayerInput::button("Level 1")) << "back on the grounds";
    w.enter("SNOW Card");
    w.enter("Level 1");
    w.enter("Choose Rifle");
    ASSERT_TRUE(PlayerInput::button("Selectbtn")) << "the gun shop is open";
    w.enter("Selectbtn");
    w.load();
    ASSERT_EQ(w.scene().name(), "GamePlay_Hunting");
    EXPECT_EQ(w.game->settings().get(keys::ModeSelection), 2);
    EXPECT_TRUE(PlayerInput::button("OK")) << "the objective waits for the player";
}

TEST(MenusByTouch, TapsAloneReachADesertLevelAndALockedLevelTakesNoTap) {
    Walk w;
    using Hand = PlayerInput::Hand;
    auto tap = [&](const std::string& name) {
        ASSERT_TRUE(w.hands.press(name, Hand::Finger)) << name << " in " << w.scene().name();
        w.frames(2);
    };
    tap("Play");
    tap("Hunting");
    tap("Launch");
    ASSERT_EQ(w.scene().name(), "EnvironmentSelection");
    w.frames(10);
    tap("DESERT Card");
    EXPECT_FALSE(w.hands.press("Level 2", Hand::Finger)) << "level 2 opens only once level 1 is won";
    tap("Level 1");
    tap("Choose Rifle");
    tap("Selectbtn");
    w.load();
    ASSERT_EQ(w.scene().name(), "GamePlay_Hunting");
    EXPECT_EQ(w.game->settings().get(keys::ModeSelection), 3);
}

}  // namespace
