// Real SDL events, as the window system delivers them, press a main-menu button: the
// windowed game's input system reads SDL's queue (mouse and finger events, fingers in
// 0..1 of the window), and a click or a tap on PLAY opens the mode choice.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameSetup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenWidgets.h"
#include "state/GlobalScripts.h"
#include "state/Globalscript.h"

namespace {

constexpr int kWidth = 960, kHeight = 540;  // not the canvas's 1280 x 720: pixels are scaled

/// A hidden SDL window (SDL's offscreen video) and the game reading its events as the
/// windowed game does.
struct SdlGame : ::testing::Test {
    SDL_Window* window = nullptr;
    std::string dir;
    std::unique_ptr<GameSession> game;

    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
        window = SDL_CreateWindow("wildshot test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        if (window == nullptr) GTEST_SKIP() << "no SDL window: " << SDL_GetError();
        // The windowed game learns its size from the renderer; this window has none.
        ws::Canvas::setScreenSize(kWidth, kHeight);
        dir = (std::filesystem::temp_directory_path() / ("wildshot-sdl-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dir);
        GlobalScripts::resetToInitialValues();
        Globalscript::resetToInitialValues();
        game = std::make_unique<GameSession>(dir, 1, /*windowed*/ true);
        ASSERT_TRUE(game->open("MainMenu"));
        game->run(2);
    }
    void TearDown() override {
        game.reset();
        ws::Canvas::setScreenSize(1280, 720);
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    /// Where PLAY's centre is, in window pixels.
    ws::Vec2 play() {
        for (const ws::ScreenButton& b : ws::screen_widgets::buttons(*game->world().scene()))
            if (b.label == "PLAY" && !b.covered) return ws::screen_widgets::toScreen(b.rect.center());
        ADD_FAILURE() << "PLAY is not shown";
        return {0.f, 0.f};
    }

    void pushMouse(Uint32 type, const ws::Vec2& at) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window);
            e.motion.x = int(at.x);
            e.motion.y = int(at.y);
        } else {
            e.button.windowID = SDL_GetWindowID(window);
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void pushFinger(Uint32 type, const ws::Vec2& at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 77;
        e.tfinger.windowID = SDL_GetWindowID(window);
        e.tfinger.x = at.x / float(kWidth);
        e.tfinger.y = at.y / float(kHeight);
        e.tfinger.pressure = 1.f;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

TEST_F(SdlGame, AMouseClickOnPlayOpensTheModeChoice) {
    const ws::Vec2 at = play();
    pushMouse(SDL_MOUSEMOTION, at);
    pushMouse(SDL_MOUSEBUTTONDOWN, at);
    game->run(1);
    EXPECT_EQ(game->sceneName(), "MainMenu") << "a click happens on release";
    pushMouse(SDL_MOUSEBUTTONUP, at);
    game->run(1);
    EXPECT_EQ(game->sceneName(), "ModeSelection");
}

TEST_F(SdlGame, ATapOnPlayOpensTheModeChoice) {
    const ws::Vec2 at = play();
    pushFinger(SDL_FINGERDOWN, at);
    game->run(1);
    EXPECT_EQ(game->sceneName(), "MainMenu");
    pushFinger(SDL_FINGERUP, at);
    game->run(1);
    EXPECT_EQ(game->sceneName(), "ModeSelection");
}

TEST_F(SdlGame, APressBesideTheButtonDoesNothing) {
    const ws::Vec2 beside = play() + ws::Vec2(0.f, -80.f * ws::Canvas::scale());  // above PLAY, below the subtitle
    pushMouse(SDL_MOUSEBUTTONDOWN, beside);
    pushMouse(SDL_MOUSEBUTTONUP, beside);
    pushFinger(SDL_FINGERDOWN, beside);
    pushFinger(SDL_FINGERUP, beside);
    game->run(2);
    EXPECT_EQ(game->sceneName(), "MainMenu");
}

}  // namespace
