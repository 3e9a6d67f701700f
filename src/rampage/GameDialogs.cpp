#include "rampage/GameDialogs.h"

#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/scene/TouchInput.h"
#include "platform/scenes/SceneManager.h"
#include "rampage/Manager.h"
#include "state/GlobalScripts.h"
#include "state/SharedInstance.h"

WS_DEFINE_OPERATIONS(GameDialogs, t.add("OnFail", &GameDialogs::OnFail); t.add("Restart", &GameDialogs::Restart);
                     t.add("Btn_Main", &GameDialogs::Btn_Main);)

namespace {
/// The mode choice, three places before the rampage scene in the build order.
constexpr int kModeChoiceOffset = -3;

void hide(const ws::Ref<ws::GameObject>& o) {
    if (ws::GameObject* g = o.get()) g->setActive(false);
}

void leave(int offset) {
    ws::Time::setTimeScale(1.f);
    ws::TouchInput::setEnabled(true);
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(offset);
}
}  // namespace

GameDialogs* GameDialogs::instance() {
    return sharedInstance(_instance);
}

void GameDialogs::awake() {
    _instance = ws::Ref<GameDialogs>(this);
    // A new level is not lost yet, whatever the last one came to.
    isGameOver = false;
}

void GameDialogs::OnFail() {
    if (ws::GameObject* eye = gameObject().scene()->findWithTag("MainCamera"))
        if (auto* music = eye->getComponent<ws::AudioSource>()) music->stop();
    if (diaCalled) return;
    diaCalled = true;
    isGameOver = true;
    if (auto* voice = getComponent<ws::AudioSource>(); voice != nullptr && !lvlFail.empty())
        voice->playOneShot(lvlFail);
    hide(GameControls);
    if (mobileControls.get() != nullptr) {
        hide(mobileControls);
    } else {
        hide(PauseBtn);
        hide(GameControls);
    }
    if (ws::GameObject* panel = failedPanel.get()) panel->setActive(true);
    hide(PauseBtn);
    ws::Time::setTimeScale(0.f);
    // The sticks let go of any finger still resting on them.
    ws::TouchInput::setEnabled(false);
}

void GameDialogs::Restart() {
    // Lost after a win (the index moved on): the mission just played, again.
    if (Manager* level = gameObject().scene()->findFirst<Manager>())
        GlobalScripts::CurrLevelIndex = level->playedIndex();
    leave(0);
}

void GameDialogs::Btn_Main() {
    leave(kModeChoiceOffset);
}
