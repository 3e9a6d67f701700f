/*
 * Registers OnFail by name, so that a delayed call can reach it, and forwards it to the shared
 * GameDialogs when one exists.
 */
#include "rampage/GameManager.h"

#include "rampage/GameDialogs.h"
#include "state/SharedInstance.h"

WS_DEFINE_OPERATIONS(GameManager, t.add("OnFail", &GameManager::OnFail);)

GameManager* GameManager::instance() {
    return sharedInstance(_instance);
}

void GameManager::awake() {
    _instance = ws::Ref<GameManager>(this);
}

void GameManager::OnFail() {
    if (GameDialogs* dialogs = GameDialogs::instance()) dialogs->OnFail();
}
