/*
 * Waits showSeconds of real time in a coroutine, then loads build position 1 if there is a scene
 * manager.
 */
#include "frontend/SplashScreen.h"

#include "platform/ads/AdService.h"
#include "platform/scenes/SceneManager.h"

void SplashScreen::start() {
    startCoroutine(moveOn());
}

ws::Task SplashScreen::moveOn() {
    co_await ws::RealSeconds{showSeconds};
    if (auto* scenes = ws::SceneManager::get()) scenes->load(1);
}
