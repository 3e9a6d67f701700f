/*
 * Turns the menu's buttons into scene steps, outside pages and a quit dialog. Play, LoadNext and
 * Continue all take the same step to the following scene. Exit only opens the dialog; the
 * application quits from ButtonYes, while ButtonNo hides the dialog again.
 */
#include "frontend/MainMenu.h"

#include "platform/ads/AdService.h"
#include "platform/scenes/SceneManager.h"

WS_DEFINE_OPERATIONS(MainMenu, t.add("Play", &MainMenu::Play); t.add("LoadNext", &MainMenu::LoadNext);
                     t.add("Continue", &MainMenu::Continue); t.add("MoreGames", &MainMenu::MoreGames);
                     t.add("FeedBack", &MainMenu::FeedBack); t.add("PrivacyLink", &MainMenu::PrivacyLink);
                     t.add("Exit", &MainMenu::Exit); t.add("ButtonYes", &MainMenu::ButtonYes);
                     t.add("ButtonNo", &MainMenu::ButtonNo);)

namespace {
// The step is relative to the current scene, so the mode choice has to follow the menu in the
// build order. Without a SceneManager nothing happens.
void nextScene() {
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(+1);
}
}  // namespace

void MainMenu::Play() {
    nextScene();
}
void MainMenu::LoadNext() {
    nextScene();
}
void MainMenu::Continue() {
    nextScene();
}
void MainMenu::MoreGames() {
    ws::AdService::get().openMoreGames();
}
void MainMenu::FeedBack() {
    ws::AdService::get().openRateUs();
}

void MainMenu::PrivacyLink() {
    if (auto* scenes = ws::SceneManager::get()) scenes->openURL(privacyUrl);
}

void MainMenu::Exit() {
    if (ws::GameObject* d = dialogexit.get()) d->setActive(true);
}

void MainMenu::ButtonYes() {
    if (auto* scenes = ws::SceneManager::get()) scenes->quit();
}

void MainMenu::ButtonNo() {
    if (ws::GameObject* d = dialogexit.get()) d->setActive(false);
}
