/*
 * Builds the mode screen's two loading displays: a slim strip that lets presses through, and a
 * panel that covers the screen and takes them. Each builder makes its objects once, leaves the
 * display's root inactive and returns pointers to the root, the bar and the percent text. Progress
 * is not advanced here: whoever holds the pointers shows the root and updates the bar and the
 * text.
 */
#include "content/ModeSelectionScene.h"
#include "content/UiKit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiAnimation.h"

namespace mode_screen {

namespace {

// Shared by both displays so that the fill and track colours match; only the placement differs.
ws::Slider& bar(ws::Scene& scene, ws::GameObject& parent, const ws::Vec2& anchor, const ws::Vec2& position,
                const ws::Vec2& size) {
    auto& s = scene.createObject("Bar", &parent).addComponent<ws::Slider>();
    s.place(anchor, position, size);
    s.fillColor = uikit::kAccent;
    s.backColor = {0.f, 0.f, 0.f, 0.55f};
    return s;
}

}  // namespace

LoadingStrip buildLoadingStrip(ws::Scene& scene, ws::GameObject& ui) {
    LoadingStrip out;
    // A slim strip along the bottom edge: the cards can be pressed at once while it fills.
    ws::Image& strip = scene.createObject("Loading Modes", &ui).addComponent<ws::Image>();
    // Positions are centres: 24 up from the bottom edge and 30 high, the strip spans 9 to 39 units
    // above it.
    strip.place({0.5f, 1.f}, {0.f, -24.f}, {460.f, 30.f});
    strip.color = {0.05f, 0.07f, 0.06f, 0.7f};
    strip.cornerRadius = 15.f;
    strip.raycastTarget = false;
    out.panel = &strip.gameObject();
    auto& label =
        uikit::text(scene, strip.gameObject(), "Label", "LOADING", {0.f, 0.5f}, {58.f, 0.f}, {100.f, 26.f}, 17.f);
    label.getComponent<ws::Text>()->color = uikit::kMuted;
    label.getComponent<ws::Text>()->bold = true;
    // Centred 10 to the right because the label is wider than the percent text: the bar runs from
    // -120 to 140 about the strip's middle, the label ends at -122 and the percent starts at 160.
    out.bar = &bar(scene, strip.gameObject(), {0.5f, 0.5f}, {10.f, 0.f}, {260.f, 12.f}).gameObject();
    auto& percent =
        uikit::text(scene, strip.gameObject(), "Percent", "0%", {1.f, 0.5f}, {-38.f, 0.f}, {64.f, 26.f}, 17.f);
    percent.getComponent<ws::Text>()->bold = true;
    out.percent = &percent;
    auto& appear = strip.gameObject().addComponent<ws::UiAnimation>();
    appear.keys = ws::UiAnimation::slideIn({0.f, 40.f}, 0.35f);
    // Played a single time, so the strip comes to rest instead of sliding in again and again.
    appear.wrap = ws::UiAnimationWrap::Once;
    strip.gameObject().setActive(false);
    return out;
}

LoadingPanel buildLoadingPanel(ws::Scene& scene, ws::GameObject& ui) {
    LoadingPanel out;
    // Modal: the next screen is on its way, nothing behind may be pressed any more.
    ws::GameObject& panel = uikit::panel(scene, ui, "Loading Panel", {0.02f, 0.03f, 0.03f, 0.9f});
    panel.getComponent<ws::Image>()->raycastTarget = true;
    out.panel = &panel;
    ws::GameObject& box = uikit::card(scene, panel, "Loading Box", {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 250.f});
    auto& title = uikit::text(scene, box, "Title", "LOADING", {0.5f, 0.f}, {0.f, 52.f}, {560.f, 56.f}, 42.f);
    title.getComponent<ws::Text>()->color = uikit::kAccent;
    title.getComponent<ws::Text>()->bold = true;
    // The bar spans -260 to 180 about the box's middle and the percent text 205 to 295, on the
    // same height, so changing either width means checking the 25 units between them.
    out.bar = &bar(scene, box, {0.5f, 0.f}, {-40.f, 122.f}, {440.f, 26.f}).gameObject();
    auto& percent =
        uikit::text(scene, box, "Percent", "<size=35>0%</size>", {0.5f, 0.f}, {250.f, 122.f}, {90.f, 44.f}, 30.f);
    percent.getComponent<ws::Text>()->bold = true;
    out.percent = &percent;
    // The coin figures are plain text, not read from the payout values, so they must be changed by
    // hand with them.
    auto& tip = uikit::text(scene, box, "Tip", "Tip: a head shot pays 200 coins, a body shot 100.", {0.5f, 0.f},
                            {0.f, 192.f}, {560.f, 56.f}, 22.f);
    tip.getComponent<ws::Text>()->color = uikit::kMuted;
    panel.setActive(false);
    return out;
}

}  // namespace mode_screen
