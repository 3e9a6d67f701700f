// The real main menu played by keyboard alone: keys pushed into the input system move the
// focus, press the focused button once, and Escape asks to quit and backs out of asking.
#include <gtest/gtest.h>

#include "platform/input/scene/InputSystem.h"
#include "platform/ui/Binding.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"

namespace {

// The main menu opened fresh, with two frames run before any key. The fixture's own frames
// function is handed to the player input, so that it can step this game.
struct Menu : GameFixture {
    PlayerInput hands{[this](int n) { frames(n); }};
    Menu() {
        EXPECT_TRUE(game->openFirst("MainMenu"));
        frames(2);
    }
    // The full object path of the focused button, or an empty text while nothing has the focus.
    std::string focus() {
        const ws::GameObject* o = ws::InputSystem::get()->menuNavigator().focused();
        return o ? ws::objectPath(*o) : "";
    }
    /// Tabs until `path` has the focus (at most once round the screen).
    bool tabTo(const std::string& path) {
        // The focus is compared before each Tab, so no key is sent if the path already has it. The
        // limit of 12 ends the loop when the path cannot be reached.
        for (int i = 0; i < 12 && focus() != path; ++i) hands.key("tab");
        return focus() == path;
    }
    bool dialogShown() { return PlayerInput::button("Yes").has_value(); }
};

TEST(MenuKeys, TabToPlayAndEnterOpensTheModeChoice) {
    Menu m;
    EXPECT_EQ(m.focus(), "") << "no focus before a key";
    ASSERT_TRUE(m.tabTo("Canvas/Play"));
    // Created just before the key, so that the count covers Enter alone.
    ws::FiredBindings fired;
    m.hands.key("return");
    m.frames(2);
    EXPECT_EQ(fired.countFrom("Canvas/Play"), 1);
    EXPECT_EQ(m.scene().name(), "ModeSelection");
}

TEST(MenuKeys, TheQuitDialogHoldsTheFocusAndArrowsThenEnterAnswerNo) {
    Menu m;
    ASSERT_TRUE(m.tabTo("Canvas/Exit"));
    m.hands.key("return");
    ASSERT_TRUE(m.dialogShown());
    std::string seen;
    // Four Tabs go twice round the dialog's two buttons, which shows that the focus wraps there as
    // well as staying inside.
    for (int i = 0; i < 4; ++i) {
        m.hands.key("tab");
        seen += m.focus() + ";";
    }
    EXPECT_EQ(seen,
              "Canvas/Exit Dialog/Exit Box/No;Canvas/Exit Dialog/Exit Box/Yes;"
              "Canvas/Exit Dialog/Exit Box/No;Canvas/Exit Dialog/Exit Box/Yes;")
        << "the menu behind the dialog is out of reach";
    // The last Tab left the focus on Yes, so staying put is what proves that up did nothing; No
    // then lies to its right.
    m.hands.key("up");
    EXPECT_EQ(m.focus(), "Canvas/Exit Dialog/Exit Box/Yes") << "nothing above inside the dialog";
    m.hands.key("right");
    EXPECT_EQ(m.focus(), "Canvas/Exit Dialog/Exit Box/No");
    ws::FiredBindings fired;
    m.hands.key("return");
    // Exactly one operation in the whole list, and it comes from No: the same Enter must not also
    // press a button behind the dialog.
    EXPECT_EQ(fired.list().size(), 1u);
    EXPECT_EQ(fired.countFrom("Canvas/Exit Dialog/Exit Box/No"), 1);
    EXPECT_FALSE(m.dialogShown());
    EXPECT_FALSE(m.game->world().quitRequested());
    EXPECT_EQ(m.scene().name(), "MainMenu");
}

// The dialog opens here without a focused button, so the second Escape has to reach No by itself
// and not by pressing whatever has the focus.
TEST(MenuKeys, EscapeAsksToQuitAndEscapeAgainAnswersNo) {
    Menu m;
    m.hands.key("escape");
    ASSERT_TRUE(m.dialogShown());
    EXPECT_EQ(m.focus(), "") << "Escape shows no focus";
    ws::FiredBindings fired;
    m.hands.key("escape");
    EXPECT_EQ(fired.list().size(), 1u);
    EXPECT_EQ(fired.countFrom("Canvas/Exit Dialog/Exit Box/No"), 1);
    EXPECT_FALSE(m.dialogShown());
    EXPECT_FALSE(m.game->world().quitRequested());
}

}  // namespace
