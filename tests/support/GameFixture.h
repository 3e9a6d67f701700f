#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameSetup.h"
#include "platform/core/Log.h"
#include "platform/ui/UiEvents.h"
#include "state/GlobalScripts.h"
#include "state/Globalscript.h"

/// The whole game, headless, with saved progress in a private temporary folder and the
/// run state as at program start.
struct GameFixture {
    std::string dir;
    std::unique_ptr<GameSession> game;

    GameFixture() {
        ws::Log::setEcho(false);
        ws::Log::clearCapture();
        static int counter = 0;
        dir = (std::filesystem::temp_directory_path() /
               ("wildshot-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                  .string();
        std::filesystem::remove_all(dir);
        GlobalScripts::resetToInitialValues();
        Globalscript::resetToInitialValues();
        game = std::make_unique<GameSession>(dir, 12345);
    }
    ~GameFixture() {
        game.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    ws::Scene& scene() { return *game->world().scene(); }
    /// Taps the named widget of the open scene; false if there is none.
    bool tap(const std::string& path) {
        ws::GameObject* o = scene().find(path);
        if (o == nullptr) return false;
        ws::UiEvents::tap(*o);
        return true;
    }
    void frames(int n) { game->run(n, 0.02); }
};
