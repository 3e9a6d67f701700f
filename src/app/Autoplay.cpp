#include "app/Autoplay.h"

#include <chrono>
#include <cstdio>

#include "app/FrameDriver.h"
#include "app/HuntingHunter.h"
#include "app/HuntingReport.h"
#include "app/Options.h"
#include "app/RampagePlayer.h"
#include "app/RampageReport.h"
#include "app/WindowedGame.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;  // headless runs repeat exactly
/// The limit when none is given: an hour of play at 60 frames a second. Every level ends on
/// its clock long before; this only stops a level that cannot end.
constexpr long kDefaultMaxFrames = 216000;
/// A shown window keeps the result on screen this long before the run ends.
constexpr double kResultShownSeconds = 2.0;

const char* kHuntingScene = "GamePlay_Hunting";
const char* kRampageScene = "GamePlay_Rampage";

HuntingChoice choiceOf(const Options& o) {
    return {HuntingChoice::environmentNumber(o.env), o.level, o.rifle < 0 ? 0 : o.rifle};
}

std::string sceneOf(const Options& o) {
    if (!o.scene.empty()) return o.scene;
    return o.autoplay == "rampage" ? kRampageScene : kHuntingScene;
}

RampageChoice missionOf(const Options& o) {
    return {o.mission, o.animal < 0 ? 0 : o.animal};
}

std::string noRampage(const std::string& scene) {
    return "\"" + scene + "\" is no rampage level (it has no mission manager or no failure dialog)";
}

std::string ranOut(long maxFrames) {
    return "the mission had no result after " + std::to_string(maxFrames) + " frames";
}

RampagePlayer::Style rampageStyle(const Options& o) {
    RampagePlayer::Style style;
    style.seed = o.seed;
    return style;
}

int headlessRampage(const Options& o) {
    std::unique_ptr<FrameDriver> driver = FrameDriver::create(o);
    if (!driver) return 1;
    GameSession& game = driver->game();
    const std::string scene = sceneOf(o);
    if (!game.canOpen(scene)) return game.openFirst(scene) ? 0 : 2;
    missionOf(o).apply();
    RampageReport report;
    report.begin(game.world());
    game.open(scene);
    RampagePlayer player(rampageStyle(o));
    std::string error;
    const bool done =
        playRampageMission(*driver, player, report, o.maxFrames < 0 ? kDefaultMaxFrames : o.maxFrames, kFrame, error);
    if (!done) {
        const bool gaveUp = report.finished();
        std::fprintf(stderr, "wildshot: autoplay: %s%s\n", error.c_str(), gaveUp ? " (--max-frames)" : "");
        if (gaveUp) std::printf("%s\n", report.json().c_str());  // the figures so far
        return report.frames() <= 1 && error == noRampage(game.sceneName()) ? 2 : 1;
    }
    std::printf("%s\n", report.json().c_str());
    return 0;
}

/// The rampage's attract mode: the same run in a shown window, at the window's pace.
int windowedRampage(const Options& o) {
    const std::string scene = sceneOf(o);
    RampagePlayer player(rampageStyle(o));
    RampageReport report;
    const long maxFrames = o.maxFrames < 0 ? kDefaultMaxFrames : o.maxFrames;
    std::string error;
    double shown = 0.0;
    Clock::time_point start;
    WindowedHooks hooks;
    hooks.start = [&](GameSession& game) {
        if (!game.canOpen(scene)) return game.openFirst(scene);
        missionOf(o).apply();
        report.begin(game.world());
        return game.open(scene);
    };
    hooks.beforeFrame = [&](GameSession&, double seconds) {
        if (!report.finished()) player.think(seconds);
        start = Clock::now();
    };
    hooks.afterFrame = [&](GameSession& game, double seconds) {
        if (report.finished()) {
            shown += seconds;
            return shown >= kResultShownSeconds;
        }
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (report.afterFrame(game.world(), took)) {
            player.letGo();
            return false;
        }
        if (report.frames() == 1 && RampageReport::outcome(*game.world().scene()) == RampageReport::Outcome::NoLevel)
            error = noRampage(game.sceneName());
        else if (report.frames() >= maxFrames) {
            error = ranOut(maxFrames) + " (--max-frames)";
            report.giveUp(game.world());
        } else if (game.sceneName() != scene)
            error = "the mission was left for \"" + game.sceneName() + "\" before its result";
        return !error.empty();
    };
    const int code = runWindowedWith(o, hooks);
    if (code != 0) return code;
    if (!error.empty()) {
        std::fprintf(stderr, "wildshot: autoplay: %s\n", error.c_str());
        if (report.finished()) std::printf("%s\n", report.json().c_str());
        return 1;
    }
    if (!report.finished()) {
        std::fprintf(stderr, "wildshot: autoplay: the window closed before the mission's result\n");
        return 1;
    }
    std::printf("%s\n", report.json().c_str());
    return 0;
}

std::string noLevel(const std::string& scene) {
    return "\"" + scene + "\" is no hunting level (it has no hunting display or no player with a rifle)";
}

int headless(const Options& o) {
    std::unique_ptr<FrameDriver> driver = FrameDriver::create(o);
    if (!driver) return 1;
    GameSession& game = driver->game();
    const std::string scene = sceneOf(o);
    if (!game.canOpen(scene)) return game.openFirst(scene) ? 0 : 2;
    choiceOf(o).apply();
    HuntingReport report;
    report.begin(game.world());
    game.open(scene);
    HuntingHunter::Style style;
    style.seed = o.seed;
    HuntingHunter hunter(style);
    std::string error;
    const bool done =
        playHuntingLevel(*driver, hunter, report, o.maxFrames < 0 ? kDefaultMaxFrames : o.maxFrames, kFrame, error);
    if (!done) {
        std::fprintf(stderr, "wildshot: autoplay: %s\n", error.c_str());
        return report.frames() <= 1 && error == noLevel(game.sceneName()) ? 2 : 1;
    }
    std::printf("%s\n", report.json().c_str());
    return 0;
}

/// The attract mode: the same run in a shown window, at the window's pace.
int windowed(const Options& o) {
    const std::string scene = sceneOf(o);
    HuntingHunter::Style style;
    style.seed = o.seed;
    HuntingHunter hunter(style);
    HuntingReport report;
    const long maxFrames = o.maxFrames < 0 ? kDefaultMaxFrames : o.maxFrames;
    std::string error;
    double shown = 0.0;
    Clock::time_point start;
    WindowedHooks hooks;
    hooks.start = [&](GameSession& game) {
        if (!game.canOpen(scene)) return game.openFirst(scene);
        choiceOf(o).apply();
        report.begin(game.world());
        return game.open(scene);
    };
    hooks.beforeFrame = [&](GameSession&, double seconds) {
        if (!report.finished()) hunter.think(seconds);
        start = Clock::now();
    };
    hooks.afterFrame = [&](GameSession& game, double seconds) {
        if (report.finished()) {
            shown += seconds;
            return shown >= kResultShownSeconds;
        }
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (report.afterFrame(game.world(), took)) {
            hunter.letGo();
            return false;
        }
        if (report.frames() == 1 && HuntingHunter::outcome(*game.world().scene()) == HuntingHunter::Outcome::NoLevel)
            error = noLevel(game.sceneName());
        else if (report.frames() >= maxFrames)
            error = "the level had no result after " + std::to_string(maxFrames) + " frames (--max-frames)";
        else if (game.sceneName() != scene)
            error = "the level was left for \"" + game.sceneName() + "\" before its result";
        return !error.empty();
    };
    const int code = runWindowedWith(o, hooks);
    if (code != 0) return code;
    if (!error.empty()) {
        std::fprintf(stderr, "wildshot: autoplay: %s\n", error.c_str());
        return 1;
    }
    if (!report.finished()) {
        std::fprintf(stderr, "wildshot: autoplay: the window closed before the level's result\n");
        return 1;
    }
    std::printf("%s\n", report.json().c_str());
    return 0;
}

}  // namespace

bool playHuntingLevel(FrameDriver& driver, HuntingHunter& hunter, HuntingReport& report, long maxFrames,
                      double frameSeconds, std::string& error) {
    ws::World& world = driver.game().world();
    std::string level;
    for (long frame = 0; frame < maxFrames; ++frame) {
        hunter.think(frameSeconds);
        const Clock::time_point start = Clock::now();
        driver.frame(frameSeconds);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (report.afterFrame(world, took)) {
            hunter.letGo();
            return true;
        }
        ws::Scene* scene = world.scene();
        if (world.quitRequested()) {
            error = "the game quit before the level's result";
            return false;
        }
        if (scene == nullptr || world.sceneSwitchPending()) continue;
        if (level.empty()) {
            if (HuntingHunter::outcome(*scene) == HuntingHunter::Outcome::NoLevel) {
                error = noLevel(scene->name());
                return false;
            }
            level = scene->name();
        } else if (scene->name() != level) {
            error = "the level was left for \"" + scene->name() + "\" before its result";
            return false;
        }
    }
    error = "the level had no result after " + std::to_string(maxFrames) + " frames (--max-frames)";
    return false;
}

bool playUntilAimed(FrameDriver& driver, HuntingHunter& hunter, long maxFrames, double frameSeconds,
                    std::string& error) {
    ws::World& world = driver.game().world();
    ws::Scene* start = world.scene();
    if (start == nullptr || HuntingHunter::outcome(*start) == HuntingHunter::Outcome::NoLevel) {
        error = noLevel(start ? start->name() : std::string("(no scene)"));
        return false;
    }
    const std::string level = start->name();
    const double startTime = world.clock().time;
    for (long frame = 0; frame < maxFrames; ++frame) {
        hunter.think(frameSeconds);
        if (hunter.aimed()) {
            hunter.letGo();
            return true;
        }
        driver.frame(frameSeconds);
        if (world.quitRequested()) {
            error = "the game quit before the hunter had an animal in its scope";
            return false;
        }
        ws::Scene* scene = world.scene();
        if (scene == nullptr || world.sceneSwitchPending()) continue;
        if (scene->name() != level) {
            error = "the level was left for \"" + scene->name() + "\" before the hunter had an animal in its scope";
            return false;
        }
        const HuntingHunter::Outcome result = HuntingHunter::outcome(*scene);
        if (result == HuntingHunter::Outcome::Success || result == HuntingHunter::Outcome::Failed) {
            hunter.letGo();
            char when[64];
            std::snprintf(when, sizeof when, " after %.0f s of play", world.clock().time - startTime);
            error = std::string("the level ended (") + (result == HuntingHunter::Outcome::Success ? "won" : "lost") +
                    when + ") before the hunter had an animal in its scope";
            return false;
        }
    }
    hunter.letGo();
    error = "the hunter had no animal in its scope after " + std::to_string(maxFrames) + " frames";
    return false;
}

bool playRampageMission(FrameDriver& driver, RampagePlayer& player, RampageReport& report, long maxFrames,
                        double frameSeconds, std::string& error) {
    ws::World& world = driver.game().world();
    std::string level;
    for (long frame = 0; frame < maxFrames; ++frame) {
        player.think(frameSeconds);
        const Clock::time_point start = Clock::now();
        driver.frame(frameSeconds);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (report.afterFrame(world, took)) {
            player.letGo();
            return true;
        }
        ws::Scene* scene = world.scene();
        if (world.quitRequested()) {
            error = "the game quit before the mission's result";
            return false;
        }
        if (scene == nullptr || world.sceneSwitchPending()) continue;
        if (level.empty()) {
            if (RampageReport::outcome(*scene) == RampageReport::Outcome::NoLevel) {
                error = noRampage(scene->name());
                return false;
            }
            level = scene->name();
        } else if (scene->name() != level) {
            error = "the mission was left for \"" + scene->name() + "\" before its result";
            return false;
        }
    }
    player.letGo();
    report.giveUp(world);
    error = ranOut(maxFrames);
    return false;
}

int runAutoplay(const Options& o) {
    // Every shot, blow and step of the animals logs; the JSON line says what matters.
    ws::Log::setEcho(false);
    if (o.autoplay == "rampage") return o.headless ? headlessRampage(o) : windowedRampage(o);
    return o.headless ? headless(o) : windowed(o);
}
