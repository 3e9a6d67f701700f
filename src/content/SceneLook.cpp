/*
 * Swaps its look into the shared render settings and later restores the saved ones.
 */
#include "content/SceneLook.h"

void SceneLook::awake() {
    before_ = ws::RenderSettings::current();
    ws::RenderSettings::current() = look;
    applied_ = true;
}

void SceneLook::onDestroy() {
    if (applied_) ws::RenderSettings::current() = before_;
    applied_ = false;
}
