#include "rampage/GameDailogue.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/scene/TouchInput.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "rampage/HorseSelection.h"
#include "rampage/Manager.h"
#include "rampage/MissionTable.h"
#include "rampage/Missions.h"
#include "state/GlobalScripts.h"
#include "state/RampageReturn.h"
#include "state/SettingsKeys.h"

WS_DEFINE_OPERATIONS(GameDailogue, t.add("Pause_btn", &GameDailogue::Pause_btn);
                     t.add("DailoguePause", &GameDailogue::DailoguePause);
                     t.add("Resume_btn", &GameDailogue::Resume_btn); t.add("Restart", &GameDailogue::Restart);
                     t.add("Btn_Main", &GameDailogue::Btn_Main); t.add("Btn_Next", &GameDailogue::Btn_Next);
                     t.add("Complete", &GameDailogue::Complete);)

namespace {
/// The mode choice, three places before the rampage scene in the build order.
constexpr int kModeChoiceOffset = -3;

void show(const ws::Ref<ws::GameObject>& o, bool on) {
    if (ws::GameObject* g = o.get()) g->setActive(on);
}

/// A paused level is still: the city, the animal and their timers wait, and the sticks let
/// go of the fingers resting on them.
void holdStill(bool still) {
    ws::Time::setTimeScale(still ? 0.f : 1.f);
    ws::TouchInput::setEnabled(!still);
}
}  // namespace

void GameDailogue::ClearUI() {
    show(CameraButton, false);
    show(Controls, false);
    show(ScoreBar, false);
    show(PauseButton, false);
}

void GameDailogue::ShowUI() {
    show(CameraButton, true);
    show(Controls, true);
    show(ScoreBar, true);
    show(PauseButton, true);
}

void GameDailogue::Pause_btn() {
    show(PausePanel, true);
    holdStill(true);
}

void GameDailogue::DailoguePause() {
    show(PausePanel, true);
    ClearUI();
    holdStill(true);
}

void GameDailogue::Resume_btn() {
    ShowUI();
    // Paused while the mission statement shows: the controls wait for its start button still.
    if (Missions* statement = gameObject().scene()->findFirst<Missions>())
        if (ws::GameObject* panel = statement->statementPanel.get(); panel != nullptr && panel->activeInHierarchy())
            show(Controls, false);
    holdStill(false);
    show(PausePanel, false);
}

void GameDailogue::Restart() {
    holdStill(false);
    // The mission just played, also from the complete dialog (where the index has moved on).
    GlobalScripts::CurrLevelIndex = playedIndex_;
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(0);
}

void GameDailogue::Btn_Main() {
    holdStill(false);
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(kModeChoiceOffset);
    lvlcomplete = false;
}

void GameDailogue::beginLevel(int missionIndex) {
    playedIndex_ = mission_table::clampIndex(missionIndex);
    finishedLast_ = false;
    paid_ = -1;
}

void GameDailogue::Btn_Next() {
    holdStill(false);
    auto* scenes = ws::SceneManager::get();
    if (finishedLast_) {
        // Past the last mission there is no next one: the mode choice opens on the mission list.
        RampageReturn::toMissionList = true;
        if (scenes != nullptr) scenes->loadRelative(kModeChoiceOffset);
        return;
    }
    if (scenes != nullptr) scenes->loadRelative(0);
    lvlcomplete = false;
}

void GameDailogue::Complete() {
    if (ws::Settings::getInt(keys::Mode) == ModeRampage && !lvlcomplete) {
        // The index stays inside the table: the last mission, won, stays the current one.
        finishedLast_ = playedIndex_ >= mission_table::kLast;
        GlobalScripts::CurrLevelIndex = mission_table::clampIndex(playedIndex_ + 1);
        const int opened = std::min(playedIndex_ + 2, mission_table::kMissions);
        if (opened > ws::Settings::getInt(keys::Tank1)) ws::Settings::setInt(keys::Tank1, opened);
        lvlcomplete = true;
    }
    // Won before the statement was closed: the dialog stands alone.
    if (Missions* statement = gameObject().scene()->findFirst<Missions>()) show(statement->statementPanel, false);
    show(CompletePanel, true);
    // A durable write costs about a millisecond: only a changed score is written.
    const int score = Manager::currentscore;
    if (score != paid_) {
        paid_ = score;
        if (ws::Settings::getInt(keys::Score) != score) ws::Settings::setInt(keys::Score, score);
    }
    HorseSelection::score = score;
}
