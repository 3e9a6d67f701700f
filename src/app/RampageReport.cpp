/*
 * Turns a running rampage level into one result and a line of JSON. begin() stores the starting
 * state, afterFrame() counts and times frames until a panel shows the end, then read() copies the
 * figures out of the game's static tallies for json() to format. result_ doubles as the finished
 * flag: once it is set, neither afterFrame() nor giveUp() reads the figures again until begin()
 * clears it.
 */
#include "app/RampageReport.h"

#include <cstdio>

#include "app/Json.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "rampage/GameDialogs.h"
#include "rampage/HorseSelection.h"
#include "rampage/Manager.h"
#include "rampage/MissionTable.h"
#include "rampage/RampageTally.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"

namespace {

bool shows(const ws::Ref<ws::GameObject>& o) {
    const ws::GameObject* g = o.get();
    return g != nullptr && g->activeInHierarchy();
}

std::string number(double v, const char* format) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

}  // namespace

// The mode goes to the settings store, the other two into static run state. begin() reads those
// two back, so this has to run before it.
void RampageChoice::apply() const {
    ws::Settings::setInt(keys::Mode, ModeRampage);
    GlobalScripts::CurrLevelIndex = mission;
    HorseSelection::playerSelectionIndex = animal;
}

RampageReport::Outcome RampageReport::outcome(ws::Scene& scene) {
    const Manager* manager = scene.findFirst<Manager>();
    // The brawler may already be gone (its controls are removed when it dies): the level is
    // known by its manager and its failure dialog.
    const GameDialogs* dialogs = scene.findFirst<GameDialogs>();
    // Both objects are needed: a scene with just one of them counts as having no level.
    if (manager == nullptr || dialogs == nullptr) return Outcome::NoLevel;
    // Completion is tested first, so it wins if both panels are up in the same frame.
    if (shows(manager->CompletePanel)) return Outcome::Complete;
    if (shows(dialogs->failedPanel)) return Outcome::Failed;
    return Outcome::Playing;
}

void RampageReport::begin(ws::World& world) {
    mission_ = GlobalScripts::CurrLevelIndex;
    animal_ = HorseSelection::playerSelectionIndex;
    startTime_ = world.clock().time;
    frames_ = 0;
    result_.clear();
}

void RampageReport::read(ws::World& world) {
    // The index moves on as the mission is won: the one played is the one the level began with.
    if (ws::Scene* scene = world.scene())
        if (const Manager* m = scene->findFirst<Manager>()) mission_ = m->playedIndex();
    // A mission the table has no target for is reported with target 0.
    target_ = mission_table::target(mission_table::clampIndex(mission_)).value_or(0);
    score_ = Manager::currentscore;
    objectsHit_ = RampageTally::objectsHit();
    civiliansDown_ = RampageTally::civiliansDown();
    destroyed_.clear();
    for (const auto& [kind, count] : RampageTally::destroyedByKind()) destroyed_[kind] = count;
    gameSeconds_ = world.clock().time - startTime_;
}

bool RampageReport::afterFrame(ws::World& world, double frameSeconds) {
    // Later frames are neither counted nor timed, so the figures stay those of the frame that
    // ended the run.
    if (finished()) return true;
    // Counted before the panels are looked at, so the deciding frame is included: a panel first
    // seen after the 900th call gives 900 frames.
    ++frames_;
    times_.add(frameSeconds);
    ws::Scene* scene = world.scene();
    if (scene == nullptr) return false;
    // The class name is needed because the local variable hides the method of the same name.
    const Outcome outcome = RampageReport::outcome(*scene);
    // NoLevel is treated like Playing here, so the run goes on while no level is found.
    if (outcome != Outcome::Complete && outcome != Outcome::Failed) return false;
    result_ = outcome == Outcome::Complete ? "complete" : "failed";
    read(world);
    return true;
}

void RampageReport::giveUp(ws::World& world) {
    if (finished()) return;
    result_ = "gave_up";
    read(world);
}

std::string RampageReport::json() const {
    auto field = [](const char* name, const std::string& value) { return std::string("\"") + name + "\":" + value; };
    auto whole = [&](const char* name, long v) { return field(name, std::to_string(v)); };
    std::string kinds = "{";
    // The text starts as "{", so a length above 1 means an entry is already there and a comma is
    // due: {"a":2,"b":5}. The map keeps the kinds in sorted order.
    for (const auto& [kind, count] : destroyed_)
        kinds += (kinds.size() > 1 ? "," : "") + jsonString(kind) + ":" + std::to_string(count);
    kinds += "}";
    std::string out = "{";
    out += field("result", jsonString(result_.empty() ? "unfinished" : result_)) + ",";
    out += whole("mission", mission_) + "," + whole("animal", animal_) + ",";
    out += whole("score", score_) + "," + whole("target", target_) + ",";
    out += whole("objects_hit", objectsHit_) + ",";
    out += field("destroyed", kinds) + ",";
    out += whole("civilians_down", civiliansDown_) + ",";
    out += whole("frames", frames_) + ",";
    out += field("game_seconds", number(gameSeconds_, "%.3f")) + ",";
    out += field("frame_ms_median", number(times_.medianMs(), "%.3f")) + ",";
    out += field("frame_ms_p99", number(times_.percentileMs(99.0), "%.3f"));
    return out + "}";
}
