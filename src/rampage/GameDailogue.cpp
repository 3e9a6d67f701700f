#include "rampage/GameDailogue.h"

#include "platform/core/Time.h"
#include "platform/input/scene/TouchInput.h"
#include "platform/scenes/SceneManager.h"

WS_DEFINE_OPERATIONS(GameDailogue, t.add("Pause_btn", &GameDailogue::Pause_btn);
                     t.add("DailoguePause", &GameDailogue::DailoguePause);
                     t.add("Resume_btn", &GameDailogue::Resume_btn); t.add("Restart", &GameDailogue::Restart);
                     t.add("Btn_Main", &GameDailogue::Btn_Main);)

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
    holdStill(false);
    show(PausePanel, false);
}

void GameDailogue::Restart() {
    holdStill(false);
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(0);
}

void GameDailogue::Btn_Main() {
    holdStill(false);
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(kModeChoiceOffset);
    lvlcomplete = false;
}
