// The hunting heads-up display: counters and clock along the top, the aim and its labels,
// the scope, the zoom slider and the thumb controls, and the objective, pause, result and
// restart panels.
#include <string>

#include "content/HuntingScene.h"
#include "content/TestRangeScene.h"
#include "content/UiKit.h"
#include "frontend/OnEnablePause.h"
#include "frontend/onEnableFail.h"
#include "frontend/onEnableSuccess.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "hunting/Game_Controller.h"
#include "hunting/Timer.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiAnimation.h"

namespace {
using ws::Vec2;
using ws::Vec4;

/// Safe margin from the screen's edges (a phone's notch and rounded corners).
constexpr float kMargin = 64.f;
const Vec4 kGold{0.98f, 0.78f, 0.22f, 1.f};
const Vec4 kDim{0.f, 0.f, 0.f, 0.55f};

ws::Text& label(ws::Scene& s, ws::GameObject& parent, const char* name, const std::string& words, const Vec2& anchor,
                const Vec2& at, const Vec2& size, float font, bool shown = true) {
    ws::GameObject& o = uikit::text(s, parent, name, words, anchor, at, size, font);
    o.setActive(shown);
    return *o.getComponent<ws::Text>();
}

ws::Image& image(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec4& colour, bool shown = true) {
    ws::GameObject& o = s.createObject(name, &parent);
    auto& img = o.addComponent<ws::Image>();
    img.color = colour;
    o.setActive(shown);
    return img;
}

/// A dark rounded pill behind a counter on the top bar, so it reads on sky and snow.
ws::Image& pill(ws::Scene& s, ws::GameObject& ui, const char* name, const Vec2& anchor, const Vec2& at,
                const Vec2& size) {
    ws::Image& p = image(s, ui, name, {0.03f, 0.05f, 0.04f, 0.5f});
    p.place(anchor, at, size);
    p.cornerRadius = size.y / 2.f;
    return p;
}

/// A modal panel: a dimmed backing over the whole screen that takes every press (the
/// controls behind it are out of play) and a card with its title. Starts hidden.
struct Panel {
    ws::GameObject* root;
    ws::GameObject* card;
};
Panel panel(ws::Scene& s, ws::GameObject& ui, const char* name, const char* title, const Vec2& size, const Vec4& tone) {
    ws::Image& backing = image(s, ui, name, kDim, false);
    backing.stretch();
    backing.raycastTarget = true;
    ws::GameObject& card = uikit::card(s, backing.gameObject(), "Card", {0.5f, 0.5f}, {0.f, 0.f}, size);
    // Nearly opaque: the aim's labels and the bright sky must not show through the rows.
    testrange::part(card, "Card Body").getComponent<ws::Image>()->color.w = 0.97f;
    ws::Text& t = label(s, card, "Title", title, {0.5f, 0.f}, {0.f, 56.f}, {size.x - 60.f, 70.f}, 50.f);
    t.color = tone;
    t.bold = true;
    return {&backing.gameObject(), &card};
}

/// A result card's entrance: it grows in from a little small and half faded. Real time,
/// as a result freezes the game; it never starts from nothing, so the card reads (and its
/// buttons take presses) from its first frame. Switched on by the dialog's own component.
ws::GameObject& entrance(ws::GameObject& card) {
    auto& a = card.addComponent<ws::UiAnimation>();
    a.keys = {{0.f, Vec2(0.f), Vec2(0.9f), 0.f, 0.55f},
              {0.18f, Vec2(0.f), Vec2(1.03f), 0.f, 1.f},
              {0.3f, Vec2(0.f), Vec2(1.f), 0.f, 1.f}};
    a.wrap = ws::UiAnimationWrap::Once;
    a.realTime = true;
    a.setEnabled(false);
    return card;
}

/// A result row: a name on the left, its figure on the right.
ws::Text& row(ws::Scene& s, ws::GameObject& card, const char* name, const char* words, float y) {
    ws::Text& left =
        label(s, card, (std::string(name) + " Label").c_str(), words, {0.5f, 0.f}, {-110.f, y}, {300.f, 44.f}, 30.f);
    left.align = ws::TextAlign::Left;
    left.color = uikit::kMuted;
    ws::Text& value = label(s, card, name, "0", {0.5f, 0.f}, {150.f, y}, {180.f, 44.f}, 32.f);
    value.align = ws::TextAlign::Right;
    value.bold = true;
    return value;
}

ws::GameObject& button(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec2& anchor, const Vec2& at,
                       const Vec2& size, ws::GameObject& target, const char* op, const Vec4& colour = uikit::kButton) {
    return uikit::button(s, parent, name, name, anchor, at, size, target, op, colour);
}
}  // namespace

namespace hunting_scene {

ws::GameObject& addHud(ws::Scene& s, GamePlay_UI_Handler& display, Timer& clock, Game_Controller& env) {
    ws::GameObject& ui = uikit::canvas(s, "HUD");
    // The arrows walk and Space jumps here: they must not move a menu focus onto FIRE.
    ui.getComponent<ws::Canvas>()->keyNavigation = false;
    ws::GameObject& game = display.gameObject();

    // The aim, its labels and the scope.
    ws::Image& scope = image(s, ui, "ScopeOverlay", {0.f, 0.f, 0.f, 1.f}, false);
    scope.stretch();
    scope.sprite = "scope_reticle";
    ws::Image& lens =
        image(s, scope.gameObject(), "ScopeLens", env.ScopeCupemap.empty() ? Vec4(0.f) : env.ScopeCupemap[0]);
    lens.place({0.5f, 0.5f}, {0.f, 0.f}, {700.f, 700.f});
    lens.sprite = "scope_tint";
    env.ScopeMaterial = &lens;
    ws::Image& aim = image(s, ui, "AimMarker", {1.f, 0.f, 0.f, 1.f});
    aim.place({0.5f, 0.5f}, {0.f, 0.f}, {26.f, 26.f});
    aim.sprite = "crosshair_dot";
    aim.gameObject().addComponent<ws::AnimationController>().setEnabled(false);  // pulses on a target
    // Bold like the zone above it: a thin range reads poorly on snow and sand.
    label(s, ui, "DistanceText", "", {0.5f, 0.5f}, {0.f, 64.f}, {260.f, 36.f}, 26.f, false).bold = true;
    ws::Text& zone = label(s, ui, "ZoneText", "", {0.5f, 0.5f}, {0.f, -62.f}, {260.f, 36.f}, 26.f, false);
    zone.bold = true;

    // The top bar: coins (left), clock (middle), kills and pause (right).
    pill(s, ui, "CoinBar", {0.f, 0.f}, {kMargin + 100.f, 58.f}, {200.f, 50.f});
    ws::Image& coinIcon = image(s, ui, "CoinIcon", kGold);
    coinIcon.place({0.f, 0.f}, {kMargin + 24.f, 58.f}, {40.f, 40.f});
    coinIcon.cornerRadius = 20.f;
    ws::Text& dollar =
        label(s, coinIcon.gameObject(), "CoinIcon Label", "$", {0.5f, 0.5f}, {0.f, 0.f}, {40.f, 40.f}, 26.f);
    dollar.color = {0.45f, 0.3f, 0.05f, 1.f};
    dollar.bold = true;
    dollar.shadow = false;
    ws::Text& coins = label(s, ui, "CoinText", "0", {0.f, 0.f}, {kMargin + 120.f, 58.f}, {140.f, 44.f}, 30.f);
    coins.align = ws::TextAlign::Left;
    coins.bold = true;
    coins.color = kGold;

    pill(s, ui, "TimerBar", {0.5f, 0.f}, {0.f, 58.f}, {170.f, 56.f});
    ws::Text& time = label(s, ui, "TimerText", "", {0.5f, 0.f}, {0.f, 58.f}, {170.f, 56.f}, 40.f);
    time.bold = true;

    pill(s, ui, "KillBar", {1.f, 0.f}, {-kMargin - 210.f, 58.f}, {190.f, 50.f});
    ws::Image& killIcon = image(s, ui, "KillIcon", uikit::kWhite);
    killIcon.place({1.f, 0.f}, {-kMargin - 276.f, 58.f}, {38.f, 38.f});
    killIcon.sprite = "crosshair";
    ws::Text& kills = label(s, ui, "KillText", "", {1.f, 0.f}, {-kMargin - 190.f, 58.f}, {120.f, 44.f}, 30.f);
    kills.bold = true;
    button(s, ui, "PauseButton", {1.f, 0.f}, {-kMargin - 38.f, 58.f}, {76.f, 64.f}, game, "OnTapPause");
    ui.transform().find("PauseButton/PauseButton Label")->gameObject().getComponent<ws::Text>()->text = "II";

    // The player's health, under the coins; it matters once a predator comes close.
    ws::Image& frame = image(s, ui, "HealthFrame", {0.f, 0.f, 0.f, 0.55f});
    frame.place({0.f, 0.f}, {kMargin + 100.f, 100.f}, {200.f, 14.f});
    frame.cornerRadius = 7.f;
    ws::Image& bar = image(s, frame.gameObject(), "HealthBar", {0.85f, 0.16f, 0.12f, 1.f});
    bar.stretch(2.f);
    bar.cornerRadius = 5.f;
    bar.fillMethod = ws::FillMethod::Horizontal;

    // Shot rewards, above the aim.
    ws::Text& hit = label(s, ui, "HitText", "", {0.5f, 0.f}, {0.f, 170.f}, {520.f, 64.f}, 50.f, false);
    ws::Text& score = label(s, ui, "ScoreText", "", {0.5f, 0.f}, {0.f, 228.f}, {300.f, 52.f}, 42.f, false);
    hit.color = uikit::kAccent;
    hit.bold = score.bold = true;
    score.color = kGold;

    // The zoom slider along the right edge, above the thumb buttons.
    ws::GameObject& sliderObject = s.createObject("ZoomSlider", &ui);
    auto& zoom = sliderObject.addComponent<ws::Slider>();
    zoom.place({1.f, 0.5f}, {-kMargin - 10.f, -140.f}, {30.f, 180.f});
    zoom.maxValue = 3.f;
    zoom.fillColor = {0.93f, 0.62f, 0.13f, 0.9f};
    zoom.backColor = {0.f, 0.f, 0.f, 0.45f};
    // What the slider does: more zoom towards the top.
    label(s, sliderObject, "ZoomSlider More", "+", {0.5f, 0.f}, {0.f, -16.f}, {30.f, 26.f}, 26.f).bold = true;
    ws::Image& less = image(s, sliderObject, "ZoomSlider Less", uikit::kWhite);  // a minus sign
    less.place({0.5f, 1.f}, {0.f, 16.f}, {14.f, 4.f});

    // Thumb controls live here (the sniper adds its buttons and touch areas); the bullet
    // camera hides them while it runs.
    ws::GameObject& controls = s.createObject("Controls", &ui);
    controls.addComponent<ws::Widget>().stretch();

    ws::Image& onTarget = image(s, ui, "TargetButton", uikit::kButton, false);
    onTarget.place({0.5f, 1.f}, {0.f, -80.f}, {260.f, 64.f});
    onTarget.cornerRadius = 16.f;
    label(s, onTarget.gameObject(), "TargetButton Label", "ON TARGET", {0.5f, 0.5f}, {0.f, 0.f}, {260.f, 64.f}, 30.f)
        .bold = true;

    ws::Image& blood = image(s, ui, "BloodImage", {0.6f, 0.f, 0.f, 0.4f}, false);
    blood.stretch();

    // The objective, shown over the frozen scene until the player is ready.
    Panel objective = panel(s, ui, "ObjectivePanel", "YOUR HUNT", {780.f, 380.f}, uikit::kAccent);
    objective.root->setActive(true);
    ws::Text& goal = label(s, *objective.card, "ObjectiveText", "Hunt the animals of the valley", {0.5f, 0.5f},
                           {0.f, -6.f}, {700.f, 150.f}, 30.f);
    goal.wrap = true;
    button(s, *objective.card, "OK", {0.5f, 1.f}, {0.f, -62.f}, {240.f, 80.f}, game, "OnObjectiveOk", uikit::kPrimary);

    Panel paused = panel(s, ui, "PausedPanel", "PAUSED", {520.f, 430.f}, uikit::kWhite);
    button(s, *paused.card, "RESUME", {0.5f, 0.f}, {0.f, 160.f}, {320.f, 76.f}, game, "OnTapResume", uikit::kPrimary);
    button(s, *paused.card, "RESTART", {0.5f, 0.f}, {0.f, 256.f}, {320.f, 76.f}, game, "OnTapRestart");
    button(s, *paused.card, "HOME", {0.5f, 0.f}, {0.f, 352.f}, {320.f, 76.f}, game, "OnTapHome", uikit::kDanger);

    Panel success = panel(s, ui, "SuccessPanel", "LEVEL COMPLETE", {760.f, 480.f}, uikit::kAccent);
    ws::Text& heads = row(s, *success.card, "HeadShots", "Head shots", 138.f);
    ws::Text& bodies = row(s, *success.card, "BodyShots", "Body shots", 190.f);
    ws::Text& bonus = row(s, *success.card, "LevelBonusText", "Level bonus", 242.f);
    ws::Text& total = row(s, *success.card, "TotalBonus", "Total", 304.f);
    total.color = kGold;
    total.fontSize = 38.f;
    image(s, *success.card, "Rule", {1.f, 1.f, 1.f, 0.2f}).place({0.5f, 0.f}, {20.f, 272.f}, {520.f, 2.f});
    button(s, *success.card, "HOME", {0.5f, 1.f}, {-230.f, -70.f}, {200.f, 76.f}, game, "OnTapHome", uikit::kDanger);
    button(s, *success.card, "RESTART", {0.5f, 1.f}, {0.f, -70.f}, {200.f, 76.f}, game, "OnTapRestart_Success");
    button(s, *success.card, "NEXT", {0.5f, 1.f}, {230.f, -70.f}, {200.f, 76.f}, game, "OnTapNext", uikit::kPrimary);

    // The result dialogs come up with a little bounce and ask for the result break.
    auto& successShow = success.root->addComponent<onEnableSuccess>();
    successShow.PanelAnimator = &entrance(*success.card);

    Panel failed = panel(s, ui, "FailedPanel", "LEVEL FAILED", {640.f, 380.f}, uikit::kDanger);
    // The clock shows its notice here when the time ran out.
    ws::Text& timeUp =
        label(s, *failed.card, "Timeup", "TIME UP!", {0.5f, 0.f}, {0.f, 122.f}, {400.f, 52.f}, 40.f, false);
    timeUp.color = uikit::kAccent;
    timeUp.bold = true;
    label(s, *failed.card, "Reason", "The animals got away this time.", {0.5f, 0.f}, {0.f, 180.f}, {560.f, 44.f}, 28.f)
        .color = uikit::kMuted;
    ws::GameObject& failHome =
        button(s, *failed.card, "HOME", {0.5f, 1.f}, {-130.f, -66.f}, {220.f, 76.f}, game, "OnTapHome", uikit::kDanger);
    ws::GameObject& failRestart = button(s, *failed.card, "RESTART", {0.5f, 1.f}, {130.f, -66.f}, {220.f, 76.f}, game,
                                         "OnTapRestart", uikit::kPrimary);

    auto& failShow = failed.root->addComponent<onEnableFail>();
    failShow.PanelAnimator = &entrance(*failed.card);
    failShow.ItemstoDisable = {&failHome, &failRestart};
    // The pause asks for its break each time it shows.
    paused.root->addComponent<OnEnablePause>().isInterstitial = true;

    // The restart bar: the level reloads when it is full.
    ws::Image& loadingBack = image(s, ui, "LoadingPanel", {0.03f, 0.05f, 0.04f, 1.f}, false);
    loadingBack.stretch();
    loadingBack.raycastTarget = true;
    uikit::backdrop(s, loadingBack.gameObject());
    ws::GameObject& loadingCard =
        uikit::card(s, loadingBack.gameObject(), "Card", {0.5f, 1.f}, {0.f, -150.f}, {640.f, 150.f});
    label(s, loadingCard, "Title", "RESTARTING THE HUNT", {0.5f, 0.f}, {0.f, 40.f}, {560.f, 44.f}, 32.f).bold = true;
    ws::GameObject& barObject = s.createObject("LoadingBar", &loadingCard);
    auto& loading = barObject.addComponent<ws::Slider>();
    loading.place({0.5f, 0.f}, {-40.f, 100.f}, {460.f, 22.f});
    loading.fillColor = uikit::kPrimary;
    loading.backColor = {0.f, 0.f, 0.f, 0.6f};
    ws::Text& percent = label(s, loadingCard, "Percent", "0 %", {0.5f, 0.f}, {250.f, 100.f}, {90.f, 40.f}, 28.f);
    percent.align = ws::TextAlign::Right;

    display.coin = &coins;
    display.successPanel = success.root;
    display.failedPanel = failed.root;
    display.pausedPanel = paused.root;
    display.loadingPanel = &loadingBack.gameObject();
    display.BloodImage = &blood.gameObject();
    display.ObjectivePanel = objective.root;
    display.hitText = &hit;
    display.ScoreText = &score;
    display.HuntedAnimal = &kills;
    display.loadingimage = &loading;
    display.Percent = &percent;
    display.ObjectiveText = &goal;
    display.HeadShots = &heads;
    display.BodyShots = &bodies;
    display.LevelBonusText = &bonus;
    display.TotalBonus = &total;
    clock.timerText = &time;
    clock.Timeup = &timeUp.gameObject();
    return ui;
}

}  // namespace hunting_scene
