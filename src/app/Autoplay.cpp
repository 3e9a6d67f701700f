/*
 * Lets a built-in player work through one level a frame at a time until the report sees a result,
 * then turns the way it ended into a JSON line or an error, and an exit code. The run is written
 * once as templates; HuntingRun and RampageRun supply the player, report, scene and wording.
 * Headless runs loop in playToResult(), while windowed runs hand the same steps to the window's
 * loop as hooks. In both, the choice is applied and the report begun before the scene opens, and
 * each played frame goes think, run, report.
 */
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

std::string noLevel(const std::string& scene) {
    return "\"" + scene + "\" is no hunting level (it has no hunting display or no player with a rifle)";
}

/// What a hunting run is made of: the hunter, its report, the menus' choice it sets up and
/// the words its errors use.
struct HuntingRun {
    using Player = HuntingHunter;
    using Report = HuntingReport;
    static constexpr const char* kScene = "GamePlay_Hunting";
    static constexpr const char* kPlayed = "level";
    static bool isLevel(ws::Scene& scene) { return HuntingHunter::outcome(scene) != HuntingHunter::Outcome::NoLevel; }
    static std::string notALevel(const std::string& scene) { return noLevel(scene); }
    static void setUp(const Options& o) {
        // A negative rifle counts as not chosen and becomes rifle 0; the level number is passed on
        // as given.
        HuntingChoice{HuntingChoice::environmentNumber(o.env), o.level, o.rifle < 0 ? 0 : o.rifle}.apply();
    }
    static HuntingHunter::Style style(const Options& o) {
        HuntingHunter::Style style;
        style.seed = o.seed;
        return style;
    }
    /// Out of frames: the hunting line is only printed for a result.
    static void ranOut(Player&, Report&, ws::World&) {}
};

/// What a rampage run is made of, the same way.
struct RampageRun {
    using Player = RampagePlayer;
    using Report = RampageReport;
    static constexpr const char* kScene = "GamePlay_Rampage";
    static constexpr const char* kPlayed = "mission";
    static bool isLevel(ws::Scene& scene) { return RampageReport::outcome(scene) != RampageReport::Outcome::NoLevel; }
    static std::string notALevel(const std::string& scene) {
        return "\"" + scene + "\" is no rampage level (it has no mission manager or no failure dialog)";
    }
    static void setUp(const Options& o) { RampageChoice{o.mission, o.animal < 0 ? 0 : o.animal}.apply(); }
    static RampagePlayer::Style style(const Options& o) {
        RampagePlayer::Style style;
        style.seed = o.seed;
        return style;
    }
    /// Out of frames: the line says "gave_up" with the figures so far.
    static void ranOut(Player& player, Report& report, ws::World& world) {
        // Held input is released first, as it is on a result, and then the report is closed with
        // the figures it has.
        player.letGo();
        report.giveUp(world);
    }
};

template <class Run>
std::string sceneOf(const Options& o) {
    return o.scene.empty() ? Run::kScene : o.scene;
}

template <class Run>
std::string noResult(long maxFrames) {
    return std::string("the ") + Run::kPlayed + " had no result after " + std::to_string(maxFrames) + " frames";
}

/// Plays the open level to its result; false with `error` when it cannot get there.
template <class Run>
bool playToResult(FrameDriver& driver, typename Run::Player& player, typename Run::Report& report, long maxFrames,
                  double frameSeconds, std::string& error) {
    ws::World& world = driver.game().world();
    // Stays empty until a frame ends with a settled scene; that scene's name is then the one the
    // run must stay in.
    std::string level;
    for (long frame = 0; frame < maxFrames; ++frame) {
        // The player queues input for the frame about to run, so it thinks first. The clock starts
        // after it, which keeps the player's own cost out of the reported frame time.
        player.think(frameSeconds);
        const Clock::time_point start = Clock::now();
        driver.frame(frameSeconds);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        // The result is asked for before the quit and scene checks, so a frame that brings the
        // result and also leaves the level still counts as finished.
        if (report.afterFrame(world, took)) {
            player.letGo();
            return true;
        }
        ws::Scene* scene = world.scene();
        if (world.quitRequested()) {
            error = std::string("the game quit before the ") + Run::kPlayed + "'s result";
            return false;
        }
        // Between scenes there is nothing to judge, but the frame still counts towards maxFrames,
        // so a switch that never completes cannot hang the run.
        if (scene == nullptr || world.sceneSwitchPending()) continue;
        // The level test runs once, on the first settled scene. Later frames compare names only,
        // so reloading the same scene does not count as leaving it.
        if (level.empty()) {
            if (!Run::isLevel(*scene)) {
                error = Run::notALevel(scene->name());
                return false;
            }
            level = scene->name();
        } else if (scene->name() != level) {
            error = std::string("the ") + Run::kPlayed + " was left for \"" + scene->name() + "\" before its result";
            return false;
        }
    }
    Run::ranOut(player, report, world);
    error = noResult<Run>(maxFrames) + " (--max-frames)";
    return false;
}

template <class Run>
int headless(const Options& o) {
    std::unique_ptr<FrameDriver> driver = FrameDriver::create(o);
    if (!driver) return 1;
    GameSession& game = driver->game();
    const std::string scene = sceneOf<Run>(o);
    // openFirst() finds the name unknown too, prints the scenes there are and returns false, which
    // gives exit code 2.
    if (!game.canOpen(scene)) return game.openFirst(scene) ? 0 : 2;
    Run::setUp(o);
    typename Run::Report report;
    report.begin(game.world());
    game.open(scene);
    typename Run::Player player(Run::style(o));
    std::string error;
    const bool done =
        playToResult<Run>(*driver, player, report, o.maxFrames < 0 ? kDefaultMaxFrames : o.maxFrames, kFrame, error);
    if (!done) {
        std::fprintf(stderr, "wildshot: autoplay: %s\n", error.c_str());
        if (report.finished()) std::printf("%s\n", report.json().c_str());  // the figures so far
        // Exit code 2 needs both the not-a-level error and a report of at most one frame; every
        // other failure gives 1.
        return report.frames() <= 1 && error == Run::notALevel(game.sceneName()) ? 2 : 1;
    }
    std::printf("%s\n", report.json().c_str());
    return 0;
}

/// The attract mode: the same run in a shown window, at the window's pace.
template <class Run>
int windowed(const Options& o) {
    const std::string scene = sceneOf<Run>(o);
    typename Run::Player player(Run::style(o));
    typename Run::Report report;
    const long maxFrames = o.maxFrames < 0 ? kDefaultMaxFrames : o.maxFrames;
    std::string error;
    double shown = 0.0;
    Clock::time_point start;
    WindowedHooks hooks;
    // The session is only handed over inside runWindowedWith(), so choosing and opening the level
    // waits for this hook. The hooks capture this function's locals by reference, which works
    // because they are called before it returns.
    hooks.start = [&](GameSession& game) {
        if (!game.canOpen(scene)) return game.openFirst(scene);
        Run::setUp(o);
        report.begin(game.world());
        return game.open(scene);
    };
    hooks.beforeFrame = [&](GameSession&, double seconds) {
        // Once the result is in, the game keeps running on screen but gets no more input from the
        // player.
        if (!report.finished()) player.think(seconds);
        start = Clock::now();
    };
    hooks.afterFrame = [&](GameSession& game, double seconds) {
        // Returning true ends the run. After the result only the time on screen is added up: with
        // frames of 0.5 s, the fourth one reaches 2.0 and closes the window.
        if (report.finished()) {
            shown += seconds;
            return shown >= kResultShownSeconds;
        }
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (report.afterFrame(game.world(), took)) {
            player.letGo();
            return false;
        }
        // The first matching case names the error: a wrong kind of scene on the first reported
        // frame, then the frame limit, then a scene other than the one asked for.
        if (report.frames() == 1 && !Run::isLevel(*game.world().scene())) {
            error = Run::notALevel(game.sceneName());
        } else if (report.frames() >= maxFrames) {
            error = noResult<Run>(maxFrames) + " (--max-frames)";
            Run::ranOut(player, report, game.world());
        } else if (game.sceneName() != scene) {
            error = std::string("the ") + Run::kPlayed + " was left for \"" + game.sceneName() + "\" before its result";
        }
        return !error.empty();
    };
    const int code = runWindowedWith(o, hooks);
    // A failure of the window run itself takes precedence over whatever the report or the error
    // text holds.
    if (code != 0) return code;
    if (!error.empty()) {
        std::fprintf(stderr, "wildshot: autoplay: %s\n", error.c_str());
        if (report.finished()) std::printf("%s\n", report.json().c_str());
        return 1;
    }
    // With no error and no result, the loop can only have ended from outside the hooks.
    if (!report.finished()) {
        std::fprintf(stderr, "wildshot: autoplay: the window closed before the %s's result\n", Run::kPlayed);
        return 1;
    }
    std::printf("%s\n", report.json().c_str());
    return 0;
}

}  // namespace

bool playHuntingLevel(FrameDriver& driver, HuntingHunter& hunter, HuntingReport& report, long maxFrames,
                      double frameSeconds, std::string& error) {
    return playToResult<HuntingRun>(driver, hunter, report, maxFrames, frameSeconds, error);
}

bool playRampageMission(FrameDriver& driver, RampagePlayer& player, RampageReport& report, long maxFrames,
                        double frameSeconds, std::string& error) {
    return playToResult<RampageRun>(driver, player, report, maxFrames, frameSeconds, error);
}

bool playUntilAimed(FrameDriver& driver, HuntingHunter& hunter, long maxFrames, double frameSeconds,
                    std::string& error) {
    ws::World& world = driver.game().world();
    ws::Scene* start = world.scene();
    // Unlike playToResult(), this needs the level to be open already: it is checked before the
    // first frame, with no waiting for a pending switch.
    if (start == nullptr || HuntingHunter::outcome(*start) == HuntingHunter::Outcome::NoLevel) {
        error = noLevel(start ? start->name() : std::string("(no scene)"));
        return false;
    }
    const std::string level = start->name();
    const double startTime = world.clock().time;
    for (long frame = 0; frame < maxFrames; ++frame) {
        hunter.think(frameSeconds);
        // Asked between thinking and running the frame, so on success the world stays as the
        // previous frame left it. A hunter already aimed at its first thought returns without
        // running a frame.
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
        // A level that ends first is a failure here even when it was won, since the caller wanted
        // the aimed view.
        if (result == HuntingHunter::Outcome::Success || result == HuntingHunter::Outcome::Failed) {
            hunter.letGo();
            char when[64];
            // Play time comes from the world's clock, rounded to whole seconds: a start at 3.0 and
            // an end at 45.4 print "after 42 s of play".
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

int runAutoplay(const Options& o) {
    // Every shot, blow and step of the animals logs; the JSON line says what matters.
    ws::Log::setEcho(false);
    // Only the exact word "rampage" picks the rampage run; any other value that gets here plays
    // hunting.
    if (o.autoplay == "rampage") return o.headless ? headless<RampageRun>(o) : windowed<RampageRun>(o);
    return o.headless ? headless<HuntingRun>(o) : windowed<HuntingRun>(o);
}
