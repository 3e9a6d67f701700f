// The range's heads-up display: aim marker, scope, zoom slider, labels, rewards, health and
// the result panels, with the hunting and survival displays that drive them.
#include <vector>

#include "content/TestRangeScene.h"
#include "content/UiKit.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "survival/GamePly_UI_Survival.h"

namespace {
using ws::Vec2;
using ws::Vec4;

// Makes a line of text with nothing in it yet; the words are written later. The box grows with the
// letters: size 26 gives a height of 36.4.
ws::Text& label(ws::Scene& s, ws::GameObject& ui, const char* name, const Vec2& anchor, const Vec2& at, float size,
                bool shown) {
    ws::GameObject& o = uikit::text(s, ui, name, "", anchor, at, {420.f, size * 1.4f}, size);
    o.setActive(shown);
    return *o.getComponent<ws::Text>();
}

// Gives the image no position or size, so each caller has to follow up with place() or stretch().
ws::Image& image(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec4& color, bool shown) {
    ws::GameObject& o = s.createObject(name, &parent);
    auto& img = o.addComponent<ws::Image>();
    img.color = color;
    o.setActive(shown);
    return img;
}

/// A result panel: a dimmed backing over the whole screen that takes every press (the
/// controls behind it are out of play), with the card and its title on it. Starts hidden.
ws::GameObject& resultPanel(ws::Scene& s, ws::GameObject& ui, const char* name, const char* title) {
    // The card and title hang below the backing, so switching this one object on or off shows or
    // hides the whole panel. That is why its object is what gets returned.
    ws::Image& backing = image(s, ui, name, {0.f, 0.f, 0.f, 0.45f}, false);
    backing.stretch();
    backing.raycastTarget = true;
    ws::GameObject& card = uikit::panel(s, backing.gameObject(), "Card", uikit::kPanel, 200.f);
    uikit::text(s, card, "Title", title, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 80.f}, 56.f);
    return backing.gameObject();
}
}  // namespace

namespace testrange {

// Builds the widgets first and the two displays last, since the displays are handed pointers to
// them. Widgets that no display receives, such as the scope and the zoom slider, are left in the
// tree under their names, so renaming one can break whatever looks it up.
ws::GameObject& addHud(ws::Scene& s) {
    ws::GameObject& ui = uikit::canvas(s, "HUD");
    // The arrows walk and Space jumps here: they must not move a menu focus onto FIRE.
    ui.getComponent<ws::Canvas>()->keyNavigation = false;

    ws::Image& aim = image(s, ui, "AimMarker", {1.f, 0.f, 0.f, 1.f}, true);
    aim.place({0.5f, 0.5f}, {0.f, 0.f}, {24.f, 24.f});
    aim.sprite = "crosshair_dot";
    aim.gameObject().addComponent<ws::AnimationController>().setEnabled(false);  // pulses on a target

    // Covers the whole screen and starts hidden, as the view begins unscoped.
    ws::Image& scope = image(s, ui, "ScopeOverlay", {0.f, 0.f, 0.f, 1.f}, false);
    scope.stretch();
    scope.sprite = "scope_reticle";

    ws::GameObject& sliderObject = s.createObject("ZoomSlider", &ui);
    auto& slider = sliderObject.addComponent<ws::Slider>();
    slider.place({1.f, 0.5f}, {-60.f, 0.f}, {40.f, 360.f});
    slider.maxValue = 4.f;

    // Distance and zone sit 60 units to either side of the aim marker, and no reference to them is
    // kept here.
    label(s, ui, "DistanceText", {0.5f, 0.5f}, {0.f, 60.f}, 26.f, false);
    label(s, ui, "ZoneText", {0.5f, 0.5f}, {0.f, -60.f}, 26.f, false);
    // Both displays write to these two texts, so a change of place or colour shows in hunting and
    // survival alike.
    ws::Text& hit = label(s, ui, "HitText", {0.5f, 0.f}, {0.f, 140.f}, 48.f, false);
    ws::Text& score = label(s, ui, "ScoreText", {0.5f, 0.f}, {0.f, 200.f}, 40.f, false);
    hit.color = score.color = uikit::kAccent;
    ws::Text& coins = label(s, ui, "CoinText", {1.f, 0.f}, {-140.f, 40.f}, 30.f, true);
    ws::Text& kills = label(s, ui, "KillText", {0.f, 0.f}, {160.f, 40.f}, 30.f, true);

    // The bar is a child of its frame, so moving or hiding the frame takes the bar along.
    ws::Image& frame = image(s, ui, "HealthFrame", {0.f, 0.f, 0.f, 0.6f}, true);
    frame.place({0.f, 1.f}, {170.f, -40.f}, {300.f, 24.f});
    ws::Image& bar = image(s, frame.gameObject(), "HealthBar", {0.8f, 0.1f, 0.1f, 1.f}, true);
    bar.stretch(2.f);
    bar.fillMethod = ws::FillMethod::Horizontal;

    // A red tint at 40% opacity over the full screen, hidden until it is switched on.
    ws::Image& blood = image(s, ui, "BloodImage", {0.6f, 0.f, 0.f, 0.4f}, false);
    blood.stretch();
    // Each display has a failure panel with its own title, while the success panel is made once
    // and shared.
    ws::GameObject& failed = resultPanel(s, ui, "FailedPanel", "LEVEL FAILED");
    ws::GameObject& survivalFailed = resultPanel(s, ui, "SurvivalFailedPanel", "THE CITY FELL");
    ws::GameObject& success = resultPanel(s, ui, "SuccessPanel", "LEVEL COMPLETE");
    ws::Image& targetButton = image(s, ui, "TargetButton", uikit::kButton, false);
    targetButton.place({0.5f, 1.f}, {0.f, -80.f}, {220.f, 70.f});
    // An empty widget as large as the screen, there for controls to be placed under; nothing is
    // added to it here.
    ws::GameObject& controls = s.createObject("Controls", &ui);
    controls.addComponent<ws::Widget>().stretch();

    // Created without a parent, so hiding the canvas doesn't switch the display's component off.
    // The tag lets other code find it.
    ws::GameObject& controller = s.createObject("GameController");
    controller.setTag("GameController");
    auto& hunting = controller.addComponent<GamePlay_UI_Handler>();
    hunting.coin = &coins;
    hunting.successPanel = &success;
    hunting.failedPanel = &failed;
    // This field takes the game object, not the image component, so the whole object can be
    // switched on and off.
    hunting.BloodImage = &blood.gameObject();
    hunting.hitText = &hit;
    hunting.ScoreText = &score;
    hunting.HuntedAnimal = &kills;
    // Fills the list with 45 entries of 2 each, so an index from 0 to 44 is valid from the start.
    hunting.kills = std::vector<int>(45, 2);

    ws::GameObject& survivalObject = s.createObject("SurvivalController");
    auto& survival = survivalObject.addComponent<GamePly_UI_Survival>();
    // Shares the coin, hit and score texts with the hunting display. A scene where both are active
    // has two writers for the same widgets, and the last one to write wins.
    survival.coin = &coins;
    survival.failedPanel = &survivalFailed;
    survival.successPanel = &success;
    survival.hitText = &hit;
    survival.ScoreText = &score;
    return ui;
}

}  // namespace testrange
