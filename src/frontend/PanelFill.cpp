/*
 * Advances a loading bar by frame time and, once it is full, triggers the advertisement and resets
 * for the next showing. The slider's own value is the progress when there is one; otherwise the
 * caller's fallback carries it from frame to frame.
 */
#include "frontend/PanelFill.h"

#include "frontend/OnEnableModesGuns.h"
#include "platform/core/Time.h"
#include "state/NumberText.h"

namespace {
// Rounding in the summed steps can leave the bar a hair under 1; anything within a millionth
// counts as full and is set to exactly 1.
constexpr double kFullEnough = 1.0 - 1e-6;
}

float fillPanelBar(ws::Slider* bar, ws::Text* percent, float& fallback, float fillSeconds) {
    const double before = bar != nullptr ? bar->value() : fallback;
    // From 0.5, a frame of 0.02 seconds with a fill time of 4 seconds gives 0.505.
    const double grown = before + double(ws::Time::deltaTime()) / fillSeconds;
    fallback = grown >= kFullEnough ? 1.f : static_cast<float>(grown);
    if (bar != nullptr) bar->setValue(fallback);
    if (percent != nullptr) percent->text = number_text::p0(fallback);
    return fallback;
}

void fillWhilePanelShows(ws::GameObject& filler, ws::GameObject* panel, ws::Slider* bar, ws::Text* percent,
                         float& fallback, float fillSeconds) {
    if (panel != nullptr && panel->activeInHierarchy()) filler.setActive(true);
    if (fillPanelBar(bar, percent, fallback, fillSeconds) < 1.f) return;
    if (auto* ads = filler.getComponent<OnEnableModesGuns>()) {
        // Switched on now, so it asks now even if the scene left it on.
        ads->setEnabled(false);
        ads->setEnabled(true);
    }
    // Both copies are emptied, since a leftover 1 would count as full on the next frame. Hiding
    // comes last, after the advertisement component has been switched on.
    fallback = 0.f;
    if (bar != nullptr) bar->setValue(0.f);
    filler.setActive(false);
}
