/*
 * Each frame reads the progress, adds the frame's share and writes it back to value_, slider and
 * text. A full bar resets itself and deactivates the panel; onDisable then deals with
 * advertisement and banner, as it does for an early hide.
 */
#include "frontend/loadingads.h"

#include "frontend/ObjectList.h"
#include "frontend/UiAnimationSwitch.h"
#include "platform/ads/AdService.h"
#include "platform/core/Time.h"
#include "state/NumberText.h"

namespace {
// A float bar that should reach 1 can land a hair below it (0.99 + 0.07 / 7).
constexpr double kFullEnough = 1.0 - 1e-6;
}  // namespace

float loadingads::value() const {
    if (const ws::Slider* bar = LoadingBar.get()) return bar->value();
    return value_;
}

void loadingads::onEnable() {
    // Without a linked Banner the ad service's banner is left alone, here and in onDisable.
    if (ws::GameObject* banner = Banner.get()) {
        banner->setActive(false);
        ws::AdService::get().hideBanner();
    }
}

void loadingads::update() {
    // A 0.07 s frame adds 0.07 / 7 = 0.01, so a bar at 0.5 moves to 0.51.
    const double grown = double(value()) + double(ws::Time::deltaTime()) / kFillSeconds;
    const bool full = grown >= kFullEnough;
    value_ = full ? 1.f : static_cast<float>(grown);
    if (ws::Slider* bar = LoadingBar.get()) bar->setValue(value_);
    if (ws::Text* text = Loadingpercent.get()) text->text = number_text::p0(value_);
    if (!full) return;
    // Slider and value_ both go back to 0, since value() prefers the slider and a reopened panel
    // must start empty.
    value_ = 0.f;
    if (ws::Slider* bar = LoadingBar.get()) bar->setValue(0.f);
    gameObject().setActive(false);
    ui_animation_switch::enable(anim);
}

void loadingads::onDisable() {
    // Comes before the scene test, so a panel closing with its scene still makes the request.
    requestAdvertisement();
    if (ws::GameObject* banner = Banner.get()) {
        // A panel closing with its scene leaves the scene's objects alone; the banner
        // itself comes back all the same.
        if (!object_list::closingWithScene(*this)) banner->setActive(true);
        ws::AdService::get().showBanner();
    }
}

// The first matching role wins: Fail and Pause together ask for Result. With no role set, nothing
// is requested.
void loadingads::requestAdvertisement() const {
    auto& ads = ws::AdService::get();
    if (MM || LvlSelection)
        ads.showInterstitial(ws::AdOccasion::LevelSelection);
    else if (Exit)
        ads.showInterstitial(ws::AdOccasion::Exit);
    else if (Fail || Success)
        ads.showInterstitial(ws::AdOccasion::Result);
    else if (Pause)
        ads.showInterstitial(ws::AdOccasion::Pause);
}
