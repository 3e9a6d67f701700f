#include "app/HuntingTimedemo.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/FrameDriver.h"
#include "app/FrameTimes.h"
#include "app/HuntingHunter.h"
#include "app/HuntingReport.h"
#include "app/Options.h"
#include "app/ToolScenes.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSceneFrames = 600;     // as the windowed timedemo
constexpr int kHuntingFrames = 2400;  // long enough for a followed shot and its slow motion
const char* kHuntingScene = "GamePlay_Hunting";
/// A late level: three kinds of animal in every group.
const HuntingChoice kHuntingLevel{1, 40, 0};

/// A save folder of the timedemo's own unless one is given: its coins must never reach a
/// player's progress.
struct SaveFolder {
    std::string path;
    bool own = false;
    explicit SaveFolder(const std::string& given) : path(given) {
        if (!path.empty()) return;
        path = (std::filesystem::temp_directory_path() / ("wildshot-timedemo-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(path);
        own = true;
    }
    ~SaveFolder() {
        std::error_code ec;
        if (own) std::filesystem::remove_all(path, ec);
    }
};

int animalsIn(ws::Scene& scene) {
    int n = 0;
    for (const char* tag : {"Huntable", "Predator"})
        for (const ws::GameObject* o : scene.findAllWithTag(tag))
            if (o->transform().parent() == nullptr) ++n;
    return n;
}

}  // namespace

int runHeadlessTimedemo(const Options& given) {
    Options o = given;
    const SaveFolder saves(o.saveDir);
    o.saveDir = saves.path;
    ws::Log::setEcho(false);
    std::unique_ptr<FrameDriver> driver = FrameDriver::create(o);
    if (!driver) return 1;
    GameSession& game = driver->game();
    const std::string scene = o.scene.empty() ? tool_scenes::kTimedemoScene : o.scene;
    if (!game.canOpen(scene)) return game.openFirst(scene) ? 0 : 2;

    const bool hunting = scene == kHuntingScene;
    if (hunting) kHuntingLevel.apply();
    HuntingReport report;
    report.begin(game.world());
    game.open(scene);
    HuntingHunter::Style style;
    style.seed = o.seed;
    HuntingHunter hunter(style);

    const int frames = o.frames < 0 ? (hunting ? kHuntingFrames : kSceneFrames) : std::max(o.frames, 1);
    const int warmUp = std::min(30, frames / 10);  // first frames build the scene's meshes and paths
    FrameTimes times;
    int animals = 0;
    for (int i = 0; i < warmUp + frames && !game.world().quitRequested(); ++i) {
        if (hunting && !report.finished()) hunter.think(kFrame);
        const Clock::time_point start = Clock::now();
        driver->frame(kFrame);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (i >= warmUp) times.add(took);
        if (hunting) {
            if (report.afterFrame(game.world(), took)) hunter.letGo();
            if (i == 0) animals = animalsIn(*game.world().scene());
        }
    }
    if (!hunting) {
        std::printf("timedemo %s headless: %s\n", scene.c_str(), times.summary().c_str());
        return 0;
    }
    std::string environment = HuntingChoice::environmentName(kHuntingLevel.environment);
    environment[0] = char(std::toupper(static_cast<unsigned char>(environment[0])));
    std::printf("timedemo %s headless (%s level index %d, %d animals, %d shots, %d followed in slow motion, %s): %s\n",
                scene.c_str(), environment.c_str(), kHuntingLevel.level, animals, hunter.shotsFired(),
                hunter.followedShots(), report.finished() ? (report.won() ? "won" : "lost") : "still playing",
                times.summary().c_str());
    return 0;
}
