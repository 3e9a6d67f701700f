/*
 * Plays a scene for a set number of frames without a window and prints how long the frames took.
 * The loop in runHeadlessTimedemo() queues a sequence's input, times driver->frame() alone, and
 * then lets the sequence look at the result, so the cost of deciding and reporting stays out of
 * the figures. HuntingSequence joins a HuntingHunter, which plays, to a HuntingReport, which
 * notices the end of the level. Its setUp() must come before the scene opens, since it chooses the
 * level.
 */
#include "app/HuntingTimedemo.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/FrameDriver.h"
#include "app/FrameTimes.h"
#include "app/HuntingHunter.h"
#include "app/HuntingReport.h"
#include "app/Options.h"
#include "app/RampageSequence.h"
#include "app/SaveFolder.h"
#include "app/TimedemoViews.h"
#include "app/ToolScenes.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/GunHanddle.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each frame advances the game by this much however long it took to compute, so a slow machine
// plays the same steps as a fast one.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSceneFrames = 600;  // as the windowed timedemo
const char* kHuntingScene = "GamePlay_Hunting";
/// A late level: three kinds of animal in every group.
const HuntingChoice kHuntingLevel{1, 40, 0};

// Counts only objects without a parent, so a tagged part inside an animal does not count as
// another animal.
int animalsIn(ws::Scene& scene) {
    int n = 0;
    for (const char* tag : {"Huntable", "Predator"})
        for (const ws::GameObject* o : scene.findAllWithTag(tag))
            if (o->transform().parent() == nullptr) ++n;
    return n;
}

HuntingHunter::Style seeded(uint64_t seed) {
    HuntingHunter::Style style;
    style.seed = seed;
    return style;
}

}  // namespace

bool HuntingSequence::plays(const std::string& scene) {
    return scene == kHuntingScene;
}

HuntingSequence::HuntingSequence(uint64_t seed) : hunter_(seeded(seed)) {}

void HuntingSequence::setUp(ws::World& world) {
    kHuntingLevel.apply();
    report_.begin(world);
}

void HuntingSequence::beforeFrame(double realSeconds) {
    // After the result the hunter no longer thinks, so no new input is queued.
    if (!report_.finished()) hunter_.think(realSeconds);
}

void HuntingSequence::afterFrame(ws::World& world, double frameSeconds) {
    // The report goes on returning true after the result, so the keys and fingers are let go on
    // that frame and on each later one.
    if (report_.afterFrame(world, frameSeconds)) hunter_.letGo();
    // Counted once, in the first frame that has a scene; -1 means not yet counted.
    if (animals_ < 0 && world.scene() != nullptr) animals_ = animalsIn(*world.scene());
}

SeenThrough HuntingSequence::seenThrough(ws::World& world) {
    ws::Scene* scene = world.scene();
    const ws::GameObject* player = scene != nullptr ? scene->findWithTag("Player") : nullptr;
    const GunHanddle* guns = player != nullptr ? player->getComponent<GunHanddle>() : nullptr;
    const Gun* gun = guns != nullptr ? guns->CurrentGun.get() : nullptr;
    // A missing scene, player, gun holder or current gun all end here as the open view.
    if (gun == nullptr) return SeenThrough::OpenView;
    // The bullet camera takes over from the view while it follows a shot, scope up or not.
    const ws::Camera* trailing = gun->followCam.get();
    if (trailing != nullptr && trailing->enabled() && trailing->gameObject().activeInHierarchy())
        return SeenThrough::BulletCamera;
    return gun->Zooming ? SeenThrough::Scope : SeenThrough::OpenView;
}

std::string HuntingSequence::describe() const {
    std::string environment = HuntingChoice::environmentName(kHuntingLevel.environment);
    // The cast matters because toupper() is undefined for negative char values; "forest" becomes
    // "Forest".
    environment[0] = char(std::toupper(static_cast<unsigned char>(environment[0])));
    char line[200];
    std::snprintf(line, sizeof line, "%s level index %d, %d animals, %d shots, %d followed in slow motion, %s",
                  environment.c_str(), kHuntingLevel.level, std::max(animals_, 0), hunter_.shotsFired(),
                  hunter_.followedShots(), report_.finished() ? (report_.won() ? "won" : "lost") : "still playing");
    return line;
}

int runHeadlessTimedemo(const Options& given) {
    Options o = given;
    // Declared before the driver, so it is destroyed after it and outlasts the game that uses the
    // folder.
    const SaveFolder saves(o.saveDir, "timedemo");
    o.saveDir = saves.path;
    ws::Log::setEcho(false);
    std::unique_ptr<FrameDriver> driver = FrameDriver::create(o);
    if (!driver) return 1;
    GameSession& game = driver->game();
    const std::string scene = o.scene.empty() ? tool_scenes::kTimedemoScene : o.scene;
    // A scene that cannot be opened is never timed; openFirst() only decides between exit codes 0
    // and 2.
    if (!game.canOpen(scene)) return game.openFirst(scene) ? 0 : 2;

    const bool hunting = HuntingSequence::plays(scene);
    const bool rampage = RampageSequence::plays(scene);
    HuntingSequence sequence(o.seed);
    RampageSequence wrecking(o.seed);
    if (hunting) sequence.setUp(game.world());
    if (rampage) wrecking.setUp(game.world());
    game.open(scene);
    const int played = hunting ? HuntingSequence::kFrames : rampage ? RampageSequence::kFrames : kSceneFrames;
    // A negative count means none was asked for; a count of 0 is raised to 1.
    const int frames = o.frames < 0 ? played : std::max(o.frames, 1);
    // Warm-up frames are run on top of the timed ones: 2400 frames get 30 before them, 100 get 10,
    // and fewer than 10 get none.
    const int warmUp = std::min(30, frames / 10);  // first frames build the scene's meshes and paths
    FrameTimes times;
    TimedemoViews views;
    for (int i = 0; i < warmUp + frames && !game.world().quitRequested(); ++i) {
        if (hunting) sequence.beforeFrame(kFrame);
        if (rampage) wrecking.beforeFrame(kFrame);
        const Clock::time_point start = Clock::now();
        driver->frame(kFrame);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (i >= warmUp) {
            times.add(took);
            // The view is read after the frame has run, so its time goes to what that frame
            // showed.
            if (hunting) views.add(HuntingSequence::seenThrough(game.world()), took);
        }
        // Called in the warm-up too, since the hunter is already playing then and the level could
        // end.
        if (hunting) sequence.afterFrame(game.world(), took);
        if (rampage) wrecking.afterFrame(game.world(), took);
    }
    if (rampage) {
        std::printf("timedemo %s headless (%s): %s\n", scene.c_str(), wrecking.describe().c_str(),
                    times.summary().c_str());
    } else if (hunting) {
        std::printf("timedemo %s headless (%s): %s\n", scene.c_str(), sequence.describe().c_str(),
                    times.summary().c_str());
        // Nothing is drawn headless: no triangles or draw calls to count.
        std::printf("timedemo %s headless views: %s\n", scene.c_str(), views.summary(false).c_str());
    } else
        std::printf("timedemo %s headless: %s\n", scene.c_str(), times.summary().c_str());
    return 0;
}
