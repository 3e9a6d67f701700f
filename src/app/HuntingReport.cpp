/*
 * Puts a chosen hunting level into the settings and run state, then gathers the figures of playing
 * it into one JSON line. HuntingChoice::apply() has to come before HuntingReport::begin(), because
 * begin() reads the environment, level and rifle back from where apply() wrote them. afterFrame()
 * then samples the open scene until HuntingHunter::outcome() gives success or failure, and that
 * frame fixes the end figures that json() prints.
 */
#include "app/HuntingReport.h"

#include <cstdio>

#include "app/HuntingHunter.h"
#include "app/Json.h"
#include "hunting/DamageManager.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "hunting/Game_Controller.h"
#include "hunting/LevelsContoller.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "weapon/rifle/Guns_Selection.h"

namespace {

constexpr const char* kEnvironments[] = {"forest", "snow", "desert"};
constexpr const char* kUnlockKeys[] = {keys::Unlocked, keys::Unlocked2, keys::Unlocked3};

// Environments count from 1 and the key table from 0, so 3 (desert) reads keys::Unlocked3; a
// number outside 1 to 3 gives 0 without reading the settings.
int unlocked(int environment) {
    return environment >= 1 && environment <= 3 ? ws::Settings::getInt(kUnlockKeys[environment - 1]) : 0;
}

// -1 stands for an environment without a level index; readLevel() tests for it before indexing its
// lists.
int levelIndexOf(int environment) {
    switch (environment) {
        case 1:
            return GlobalScripts::CurrLevelIndexHunting;
        case 2:
            return GlobalScripts::CurrLevelIndexHunting1;
        case 3:
            return GlobalScripts::CurrLevelIndexHunting2;
        default:
            return -1;
    }
}

std::string number(double v, const char* format) {
    char buf[48];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

}  // namespace

const char* HuntingChoice::environmentName(int environment) {
    return environment >= 1 && environment <= 3 ? kEnvironments[environment - 1] : "";
}

int HuntingChoice::environmentNumber(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == kEnvironments[i]) return i + 1;
    return 0;
}

void HuntingChoice::apply() const {
    ws::Settings::setInt(keys::Mode, ModeHunting);
    ws::Settings::setInt(keys::ModeSelection, environment);
    // Writing all three flags clears one left over from an earlier choice. Environment 1 with
    // level 40 leaves only Forest true and puts 40 in CurrLevelIndexHunting.
    Game_Controller::Forest = environment == 1;
    Game_Controller::Snow = environment == 2;
    Game_Controller::Desert = environment == 3;
    (environment == 1   ? GlobalScripts::CurrLevelIndexHunting
     : environment == 2 ? GlobalScripts::CurrLevelIndexHunting1
                        : GlobalScripts::CurrLevelIndexHunting2) = level;
    Guns_Selection::g_no = rifle;
}

void HuntingReport::begin(ws::World& world) {
    environment_ = ws::Settings::getInt(keys::ModeSelection);
    level_ = levelIndexOf(environment_);
    rifle_ = Guns_Selection::g_no;
    // Coins and unlocks are read before play can change them, so json() can set them beside the
    // values at the result.
    coinsBefore_ = ws::Settings::getInt(keys::Coins);
    unlockedBefore_ = unlocked(environment_);
    startTime_ = world.clock().time;
    frames_ = 0;
    result_.clear();
    objective_.clear();
}

void HuntingReport::readLevel(ws::Scene& scene) {
    if (const GamePlay_UI_Handler* display = scene.findFirst<GamePlay_UI_Handler>()) {
        // A level with no entry in the list leaves killTarget_ as it was, which is -1 at first.
        if (level_ >= 0 && level_ < int(display->kills.size())) killTarget_ = display->kills[size_t(level_)];
        // The first text found is taken even while hidden, so that there is something to report;
        // after that only a text on show replaces it.
        if (const ws::Text* text = display->ObjectiveText.get(); text && !text->text.empty())
            if (objective_.empty() || text->gameObject().activeInHierarchy()) objective_ = text->text;
    }
    if (const LevelsContoller* levels = scene.findFirst<LevelsContoller>())
        if (level_ >= 0 && level_ < int(levels->TimeCount.size())) timeLimit_ = levels->TimeCount[size_t(level_)];
}

bool HuntingReport::afterFrame(ws::World& world, double frameSeconds) {
    // Once a result is in, the figures are frozen: later frames add neither to the count nor to
    // the times.
    if (finished()) return true;
    ++frames_;
    times_.add(frameSeconds);
    ws::Scene* scene = world.scene();
    if (scene == nullptr) return false;
    readLevel(*scene);
    const HuntingHunter::Outcome outcome = HuntingHunter::outcome(*scene);
    if (outcome != HuntingHunter::Outcome::Success && outcome != HuntingHunter::Outcome::Failed) return false;
    // finished() tests for a non-empty result_, so this assignment is what ends the sampling.
    result_ = outcome == HuntingHunter::Outcome::Success ? "success" : "failed";
    kills_ = DamageManager::KilledAnimal;
    headShots_ = GlobalScripts::HeadShots;
    bodyShots_ = GlobalScripts::BodyShots;
    coinsAfter_ = ws::Settings::getInt(keys::Coins);
    unlockedAfter_ = unlocked(environment_);
    gameSeconds_ = world.clock().time - startTime_;
    return true;
}

std::string HuntingReport::json() const {
    // The value goes in as it stands, so a text has to pass through jsonString() first.
    auto field = [](const char* name, const std::string& value) { return std::string("\"") + name + "\":" + value; };
    auto whole = [&](const char* name, long v) { return field(name, std::to_string(v)); };
    std::string out = "{";
    out += field("result", jsonString(result_.empty() ? "unfinished" : result_)) + ",";
    out += field("env", jsonString(HuntingChoice::environmentName(environment_))) + ",";
    out += whole("level", level_) + "," + whole("rifle", rifle_) + ",";
    out += field("objective", jsonString(objective_)) + ",";
    out += whole("kill_target", killTarget_) + ",";
    // This format drops trailing zeros: a limit of 90 prints as 90, one of 2.5 as 2.5.
    out += field("time_limit", number(timeLimit_, "%.6g")) + ",";
    out += whole("kills", kills_) + "," + whole("head_shots", headShots_) + "," + whole("body_shots", bodyShots_) + ",";
    out += whole("coins_before", coinsBefore_) + "," + whole("coins_after", coinsAfter_) + ",";
    out += whole("unlocked_before", unlockedBefore_) + "," + whole("unlocked_after", unlockedAfter_) + ",";
    out += whole("frames", frames_) + ",";
    out += field("game_seconds", number(gameSeconds_, "%.3f")) + ",";
    out += field("frame_ms_median", number(times_.medianMs(), "%.3f")) + ",";
    out += field("frame_ms_p99", number(times_.percentileMs(99.0), "%.3f"));
    return out + "}";
}
