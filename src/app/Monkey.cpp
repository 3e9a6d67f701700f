/*
 * Feeds random input to the game and fails on the first broken state it finds. runMonkey() opens
 * each starting scene in turn, and for every frame MonkeyInput queues input, the driver runs the
 * frame, the button operations that ran are tallied, and check() inspects the world. The tallies
 * per scene are judged at the end, to find scenes whose buttons were never pressed. The result
 * goes to standard output as one JSON line; progress, the replay command and the last log lines go
 * to standard error.
 */
#include "app/Monkey.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/FrameDriver.h"
#include "app/Json.h"
#include "app/MonkeyInput.h"
#include "app/Options.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Binding.h"
#include "platform/ui/ScreenWidgets.h"

namespace {

// isfinite() refuses infinities as well as NaN, so either one in any component makes check()
// report the object.
bool finite(const ws::Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(const ws::Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// What is wrong with the world after a frame; empty when all is well.
std::string check(GameSession& game) {
    // The tests run in this order because the later ones need a scene, and only the first problem
    // found is returned.
    ws::Scene* scene = game.world().scene();
    if (scene == nullptr) return "no scene is open";
    if (!game.canOpen(scene->name())) return "the open scene \"" + scene->name() + "\" is not one the game can open";
    if (const int steps = game.world().physicsStepsLastFrame(); steps > ws::World::kMaxPhysicsStepsPerFrame)
        return "the frame ran " + std::to_string(steps) + " physics steps, more than the bound of " +
               std::to_string(ws::World::kMaxPhysicsStepsPerFrame);
    for (const auto& o : scene->objects()) {
        // Templates are passed over, so their poses are not checked.
        if (o->isTemplate()) continue;
        if (!finite(o->transform().position()))
            return "the object \"" + o->name() + "\" has a position that is no number";
        if (!finite(o->transform().rotation()))
            return "the object \"" + o->name() + "\" has a rotation that is no number";
    }
    return "";
}

/// How a scene fared: frames spent in it, whether it showed a pressable button, presses.
struct SceneTally {
    // Counts idle frames too, unlike buttonFrames.
    long frames = 0;
    bool hadButtons = false;
    /// Frames with a pressable button on screen while the hands were busy (not idle).
    long buttonFrames = 0;
    // Distinct buttons per frame, added up: a button with three operations that ran in one frame
    // adds 1.
    uint64_t presses = 0;
};

/// Random input that spends long with buttons in front of it and presses none has found a
/// button no player can press. Only frames of real input count: the monkey's idle spells
/// (the phone put down) and frames with nothing to press (a loading bar) say nothing.
constexpr long kFramesToPressSomething = 300;

// The running totals over all starting scenes. An empty failure means the run has passed so far;
// failedFrame and failedScene have meaning only once it is set.
struct Report {
    long frames = 0;
    std::map<std::string, SceneTally> scenes;
    std::set<std::string> visited;
    long sceneChanges = 0;
    long quits = 0;
    uint64_t presses = 0;
    std::string failure;
    // Counted from 1 across all starts: with 500 frames a start, the third frame of the second
    // start is 503. The single frame run right after opening a start is not counted.
    long failedFrame = -1;
    std::string failedScene;

    // Builds the line by hand. Both lists come out in name order, since they are kept in sorted
    // containers, and the failures array holds one entry at most.
    std::string json(const Options& o, const std::string& replay) const {
        std::string scenes, pressed;
        for (const std::string& s : visited) {
            if (!scenes.empty()) scenes += ',';
            scenes += jsonString(s);
        }
        // The local string hides the member of the same name, hence this->. Scenes that never had
        // a pressable button are left out, while one with buttons and no presses is listed with 0.
        for (const auto& [name, t] : this->scenes) {
            if (!t.hadButtons) continue;
            if (!pressed.empty()) pressed += ',';
            pressed += jsonString(name);
            pressed += ':';
            pressed += std::to_string(t.presses);
        }
        std::string out = std::string("{\"monkey\":") + (failure.empty() ? "\"passed\"" : "\"failed\"") +
                          ",\"seed\":" + std::to_string(o.seed) + ",\"frames\":" + std::to_string(frames) +
                          ",\"scenes_visited\":[" + scenes + "],\"scene_changes\":" + std::to_string(sceneChanges) +
                          ",\"buttons_pressed\":" + std::to_string(presses) + ",\"pressed_by_scene\":{" + pressed +
                          "}" + ",\"quits\":" + std::to_string(quits) + ",\"failures\":[";
        if (!failure.empty())
            out += "{\"seed\":" + std::to_string(o.seed) + ",\"frame\":" + std::to_string(failedFrame) +
                   ",\"scene\":" + jsonString(failedScene) + ",\"what\":" + jsonString(failure) +
                   ",\"replay\":" + jsonString(replay) + "}";
        return out + "]}";
    }
};

// Repeats the options that shape the run, leaving out those not given: 3000 frames with seed 7,
// headless, gives "wildshot --monkey 3000 --seed 7 --headless".
std::string replayCommand(const Options& o) {
    std::string cmd = "wildshot --monkey " + std::to_string(o.monkeyFrames) + " --seed " + std::to_string(o.seed);
    if (!o.scene.empty()) cmd += " --scene " + o.scene;
    if (o.headless) cmd += " --headless";
    if (o.width > 0) cmd += " --size " + std::to_string(o.width) + "x" + std::to_string(o.height);
    return cmd;
}

/// A folder of the monkey's own for the saved progress, unless one was given: random
/// input must never touch a player's progress.
struct SaveFolder {
    std::string path;
    bool own = false;
    explicit SaveFolder(const std::string& given) : path(given) {
        if (!path.empty()) return;
        // The process id keeps runs going on at the same time apart; the removal below clears what
        // an earlier process with the same id may have left.
        path = (std::filesystem::temp_directory_path() / ("wildshot-monkey-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(path);
        own = true;
    }
    ~SaveFolder() {
        std::error_code ec;
        // Only a folder made here is removed, never one the caller named. The error code form
        // reports a failed removal without throwing from the destructor.
        if (own) std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

int runMonkey(const Options& given) {
    Options o = given;
    // Declared before the driver, so the folder is removed only after the driver is destroyed.
    const SaveFolder saves(o.saveDir);
    o.saveDir = saves.path;
    ws::Log::setEcho(false);  // thousands of frames of random input log a lot; the report says what matters
    std::unique_ptr<FrameDriver> driver = FrameDriver::create(o);
    if (!driver) return 1;

    std::vector<std::string> starts;
    if (!o.scene.empty()) {
        if (!driver->game().canOpen(o.scene)) return driver->game().openFirst(o.scene) ? 0 : 2;
        starts.push_back(o.scene);
    } else {
        for (int i = 0; i < driver->game().scenes().buildCount(); ++i)
            starts.push_back(driver->game().scenes().nameAt(i));
    }

    // One generator serves all starts, so what a later start receives depends on the frames before
    // it, and a replay has to go through the same starts in the same order.
    MonkeyInput hands(o.seed);
    Report report;
    ws::FiredBindings pressed;
    for (const std::string& start : starts) {
        driver->game().open(start);
        hands.forget();
        // One frame without monkey input comes first, and the scene open after it is the one later
        // changes are measured against.
        driver->frame(1.0 / 60.0);
        std::string last = driver->game().sceneName();
        report.visited.insert(last);
        for (int f = 0; f < o.monkeyFrames && report.failure.empty(); ++f) {
            // Looked up before the frame runs, so a press that opens another scene is credited to
            // the scene that held the button.
            SceneTally& tally = report.scenes[driver->game().sceneName()];
            bool pressable = false;
            // A button that is disabled or covered does not count, as a player could not press it
            // either.
            for (const ws::ScreenButton& b : ws::screen_widgets::buttons(*driver->game().world().scene()))
                if (b.interactable && !b.covered) pressable = true;
            tally.hadButtons = tally.hadButtons || pressable;
            const double frameSeconds = hands.next(*driver);
            // Asked after next(), so that it speaks of this frame's input and not the last one's.
            if (pressable && !hands.idle()) ++tally.buttonFrames;
            driver->frame(frameSeconds);
            ++tally.frames;
            // A press counts when a button's operation really ran (once per button, however
            // many operations it is bound to).
            std::set<std::string> pressedNow;
            for (const ws::FiredBinding& fired : pressed.list())
                if (fired.ran) pressedNow.insert(fired.source);
            tally.presses += pressedNow.size();
            report.presses += pressedNow.size();
            // Emptied after every frame; otherwise old presses would be counted again in the next.
            pressed.clear();
            ++report.frames;
            report.failure = check(driver->game());
            if (!report.failure.empty()) {
                report.failedFrame = report.frames;
                report.failedScene = driver->game().world().scene() ? driver->game().sceneName() : "";
                break;
            }
            if (driver->game().world().quitRequested()) {
                // EXIT, then YES: a player starts the game again.
                ++report.quits;
                driver->restart();
                driver->game().openFirst("");
                hands.forget();
            }
            // Compared after the restart above, so a quit that lands in a different scene counts
            // as a scene change too.
            if (driver->game().sceneName() != last) {
                last = driver->game().sceneName();
                ++report.sceneChanges;
                report.visited.insert(last);
            }
        }
        if (!report.failure.empty()) break;
        std::fprintf(stderr, "monkey: from %s, %d frames done\n", start.c_str(), o.monkeyFrames);
    }
    // Judged only after every start has run, since a scene may be reached from several of them. A
    // scene with 299 busy button frames and no press still passes; with 300 it fails.
    if (report.failure.empty())
        for (const auto& [name, t] : report.scenes)
            if (t.hadButtons && t.presses == 0 && t.buttonFrames >= kFramesToPressSomething) {
                report.failure = "the scene " + name + " showed buttons for " + std::to_string(t.buttonFrames) +
                                 " frames of random input and none of them was pressed";
                report.failedFrame = report.frames;
                report.failedScene = name;
                break;
            }
    std::printf("%s\n", report.json(o, replayCommand(given)).c_str());
    if (report.failure.empty()) return 0;
    std::fprintf(stderr, "monkey: failed at frame %ld in %s: %s\nreplay it with: %s\nthe game's last log lines:\n",
                 report.failedFrame, report.failedScene.c_str(), report.failure.c_str(), replayCommand(given).c_str());
    const auto& lines = ws::Log::captured();
    // Starts 15 lines from the end: 40 captured lines print from index 25. The size test comes
    // first because the unsigned subtraction would wrap round on a shorter log.
    for (size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "  %s\n", lines[i].c_str());
    return 1;
}
