/*
 * Tests the start screen and the main menu inside the whole game, run by GameFixture, rather than
 * in a scene built by hand. Frames move time on, and input arrives in three ways: an operation
 * called by name, a tap on a widget path, or PlayerInput clicks at screen positions. Outcomes are
 * read from the active scene, the dialog's state, the quit request, the log, and the recorded
 * advertising requests and opened addresses.
 */
#include <gtest/gtest.h>

#include "content/BuildSettings.h"
#include "frontend/MainMenu.h"
#include "platform/ads/AdService.h"
#include "platform/ui/Binding.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"

TEST(StartScreen, ShowsItsPictureForAboutTwoSecondsThenOpensTheMainMenu) {
    GameFixture f;
    f.game->scenes().load(0);
    f.frames(90);  // 1.8 s
    EXPECT_EQ(f.game->sceneName(), "StartScreen");
    // 105 frames in all make 2.1 s, so the change of scene must fall between 1.8 and 2.1 s.
    f.frames(15);
    EXPECT_EQ(f.game->sceneName(), "MainMenu");
}

TEST(StartScreen, MovesOnEvenWhileGameTimeIsStopped) {
    GameFixture f;
    f.game->scenes().load(0);
    ws::Time::setTimeScale(0.f);
    f.frames(110);
    EXPECT_EQ(f.game->sceneName(), "MainMenu");
    // The time scale is global and would carry over into later tests. The check above is an
    // EXPECT, which does not end the test, so this line is reached even when it fails.
    ws::Time::setTimeScale(1.f);
}

using Hand = PlayerInput::Hand;

class MainMenuButtons : public ::testing::TestWithParam<const char*> {};

TEST_P(MainMenuButtons, PlayNextAndContinueOpenTheModeChoice) {
    GameFixture f;
    f.game->open("MainMenu");
    f.frames(1);
    f.scene().findFirst<MainMenu>()->call(GetParam());
    f.frames(1);
    EXPECT_EQ(f.game->sceneName(), "ModeSelection");
    EXPECT_EQ(f.game->scenes().activeIndex(), 2);
}
INSTANTIATE_TEST_SUITE_P(Operations, MainMenuButtons, ::testing::Values("Play", "LoadNext", "Continue"));

TEST(MainMenu, TappingThePlayWidgetReachesItsOperation) {
    GameFixture f;
    f.game->open("MainMenu");
    f.frames(1);
    ASSERT_TRUE(f.tap("Canvas/Play"));
    f.frames(1);
    EXPECT_EQ(f.game->sceneName(), "ModeSelection");
}

TEST(MainMenu, QuitDialogNoReturnsYesEndsWithoutSaving) {
    GameFixture f;
    f.game->open("MainMenu");
    f.frames(1);
    ws::Ref<ws::GameObject> dialog(f.scene().findFirst<MainMenu>()->dialogexit);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->activeSelf()) << "hidden at start";
    ASSERT_TRUE(f.tap("Canvas/Exit"));
    EXPECT_TRUE(dialog->activeInHierarchy());
    ASSERT_TRUE(f.tap("Canvas/Exit Dialog/Exit Box/No"));
    EXPECT_FALSE(dialog->activeInHierarchy());
    EXPECT_FALSE(f.game->world().quitRequested());
    EXPECT_EQ(f.game->sceneName(), "MainMenu");

    f.tap("Canvas/Exit");
    // Taken once the dialog is open, so the search below covers just the lines that pressing Yes
    // adds.
    const size_t linesBefore = ws::Log::captured().size();
    ASSERT_TRUE(f.tap("Canvas/Exit Dialog/Exit Box/Yes"));
    EXPECT_TRUE(f.game->world().quitRequested());
    for (size_t i = linesBefore; i < ws::Log::captured().size(); ++i)
        EXPECT_EQ(ws::Log::captured()[i].find("save"), std::string::npos) << ws::Log::captured()[i];
}

TEST(MainMenu, TheQuitDialogIsModal) {
    GameFixture f;
    PlayerInput hands([&](int n) { f.frames(n); });
    f.game->open("MainMenu");
    f.frames(1);
    // Where the menu's buttons are, read before the dialog hides some of them.
    std::vector<ws::ScreenButton> menu = ws::screen_widgets::buttons(f.scene());
    ASSERT_EQ(menu.size(), 5u);
    ASSERT_TRUE(hands.press("Exit"));
    ws::Ref<ws::GameObject> dialog(f.scene().findFirst<MainMenu>()->dialogexit);
    ASSERT_TRUE(dialog->activeInHierarchy());

    // Recording starts after the press on Exit, so the press that opened the dialog is not in the
    // list.
    ws::FiredBindings fired;
    for (const ws::ScreenButton& b : menu) {
        for (Hand hand : {Hand::Mouse, Hand::Finger}) hands.clickAt(b.rect.center(), hand);
        EXPECT_FALSE(PlayerInput::pressable(*PlayerInput::button(b.name))) << b.name << " is behind the dialog";
    }
    hands.clickAt({20.f, 700.f});  // the dimmed corner, over nothing of the menu
    // The message is built only when the check fails, so list()[0] is not read while the list is
    // empty.
    EXPECT_TRUE(fired.list().empty()) << "presses beside the dialog reach nothing behind it: "
                                      << fired.list()[0].source;
    EXPECT_TRUE(dialog->activeInHierarchy());
    EXPECT_EQ(f.game->sceneName(), "MainMenu");

    ASSERT_TRUE(hands.press("NO", Hand::Finger));
    EXPECT_FALSE(dialog->activeInHierarchy());
    EXPECT_TRUE(hands.press("Rate Us")) << "the menu answers again once the dialog is gone";
}

TEST(MainMenu, PagesGoToTheAdvertisingServiceAndThePrivacyAddress) {
    GameFixture f;
    ws::AdService::get().clear();
    f.game->open("MainMenu");
    f.frames(1);
    f.tap("Canvas/More Games");
    f.tap("Canvas/Rate Us");
    f.tap("Canvas/Privacy");
    // Comparing the whole list also shows that the Privacy tap, and opening the menu, ask the
    // advertising service for nothing.
    EXPECT_EQ(ws::AdService::get().requests(), (std::vector<std::string>{"more-games", "rate-us"}));
    ASSERT_EQ(f.game->scenes().openedURLs().size(), 1u);
    EXPECT_EQ(f.game->scenes().openedURLs()[0], build_settings::kPrivacyPolicyUrl);
    EXPECT_EQ(f.game->sceneName(), "MainMenu");
}
