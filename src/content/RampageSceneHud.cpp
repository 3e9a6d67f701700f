// The rampage heads-up display: the animal's name and health at the top left, the camera
// and pause buttons at the top right, the move stick and the sprint button under the left
// thumb, the punch, kick, jump and crouch buttons under the right, the car and weapon
// buttons above them, the camera-drag area between, and the pause and failure dialogs.
#include <string>

#include "content/RampageScene.h"
#include "content/TestRangeScene.h"
#include "content/UiKit.h"
#include "frontend/OnEnablePause.h"
#include "frontend/onEnableFail.h"
#include "platform/core/Scene.h"
#include "platform/input/scene/TouchButton.h"
#include "platform/input/scene/TouchJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAnimation.h"
#include "rampage/GameDialogs.h"
#include "rampage/Manager.h"

namespace {
using ws::Vec2;
using ws::Vec4;

/// Safe margin from the screen's edges (a phone's notch and rounded corners).
constexpr float kMargin = 64.f;
const Vec4 kDim{0.f, 0.f, 0.f, 0.55f};
const Vec4 kThumbFace{0.06f, 0.08f, 0.07f, 0.55f};
const Vec4 kThumbPressed{0.93f, 0.62f, 0.13f, 0.85f};

ws::Text& label(ws::Scene& s, ws::GameObject& parent, const char* name, const std::string& words, const Vec2& anchor,
                const Vec2& at, const Vec2& size, float font) {
    return *uikit::text(s, parent, name, words, anchor, at, size, font).getComponent<ws::Text>();
}

/// A round thumb button of the touch service driving the virtual button `buttonName`: a
/// dark glassy face with a light ring, its word in the middle, orange while held.
ws::GameObject& thumb(ws::Scene& s, ws::GameObject& parent, const char* name, const char* buttonName, const char* words,
                      const Vec2& at, float diameter, const Vec4& ring = uikit::kWhite,
                      const Vec2& corner = {1.f, 1.f}) {
    ws::GameObject& o = s.createObject(name, &parent);
    // The face first, so the ring and the word are drawn over it.
    uikit::image(s, o, "Face", kThumbFace).stretch();
    auto& b = o.addComponent<ws::TouchButton>();
    b.place(corner, at, {diameter, diameter});
    b.buttonName = buttonName;
    b.color = kThumbFace;
    b.pressedColor = kThumbPressed;
    ws::Image& rim = uikit::image(s, o, "Ring", {ring.r, ring.g, ring.b, 0.75f});
    rim.sprite = "ring";
    rim.stretch(-2.f);
    ws::Text& t =
        label(s, o, "Label", words, {0.5f, 0.5f}, {0.f, 0.f}, {diameter, 40.f}, diameter > 130.f ? 30.f : 22.f);
    t.bold = true;
    return o;
}

/// A modal panel: a dimmed backing over the whole screen that takes every press and a card
/// with its title. Starts hidden.
struct Panel {
    ws::GameObject* root;
    ws::GameObject* card;
};
Panel panel(ws::Scene& s, ws::GameObject& ui, const char* name, const char* title, const Vec2& size, const Vec4& tone) {
    ws::Image& backing = uikit::image(s, ui, name, kDim);
    backing.stretch();
    backing.raycastTarget = true;
    backing.gameObject().setActive(false);
    ws::GameObject& card = uikit::card(s, backing.gameObject(), "Card", {0.5f, 0.5f}, {0.f, 0.f}, size);
    testrange::part(card, "Card Body").getComponent<ws::Image>()->color.w = 0.97f;
    ws::Text& t = label(s, card, "Title", title, {0.5f, 0.f}, {0.f, 56.f}, {size.x - 60.f, 70.f}, 50.f);
    t.color = tone;
    t.bold = true;
    return {&backing.gameObject(), &card};
}

/// The card grows in from a little small; real time, as the dialog stops the game.
void entrance(ws::GameObject& card, onEnableFail* show) {
    auto& a = card.addComponent<ws::UiAnimation>();
    a.keys = {{0.f, Vec2(0.f), Vec2(0.9f), 0.f, 0.55f},
              {0.18f, Vec2(0.f), Vec2(1.03f), 0.f, 1.f},
              {0.3f, Vec2(0.f), Vec2(1.f), 0.f, 1.f}};
    a.wrap = ws::UiAnimationWrap::Once;
    a.realTime = true;
    if (show != nullptr) {
        a.setEnabled(false);
        show->PanelAnimator = &card;
    }
}

/// A dark rounded pill behind a top-bar item, so it reads on sky and walls.
ws::Image& pill(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec2& anchor, const Vec2& at,
                const Vec2& size) {
    ws::Image& p = uikit::image(s, parent, name, {0.03f, 0.05f, 0.04f, 0.5f}, size.y / 2.f);
    p.place(anchor, at, size);
    return p;
}

/// One camera-drag area.
void dragArea(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec2& at, const Vec2& size,
              Manager& manager) {
    ws::GameObject& o = s.createObject(name, &parent);
    auto& area = o.addComponent<CameraDragArea>();
    area.place({0.f, 0.f}, at + size * 0.5f, size);
    area.manager = ws::Ref<Manager>(&manager);
}
}  // namespace

namespace rampage_scene {

Hud addHud(ws::Scene& s, Manager& manager, GameDialogs& dialogs) {
    Hud hud;
    ws::GameObject& ui = uikit::canvas(s, "HUD");
    // The arrows walk and Space jumps here: they must not move a menu focus.
    ui.getComponent<ws::Canvas>()->keyNavigation = false;
    hud.canvas = &ui;
    ws::GameObject& game = manager.gameObject();

    // The thumb controls, under everything else; the drag areas first, so the buttons are
    // drawn over them (and they keep clear of the buttons: a widget takes a finger first).
    ws::GameObject& controls = s.createObject("Controls", &ui);
    controls.addComponent<ws::Widget>().stretch();
    hud.controls = &controls;
    ws::GameObject& camera = s.createObject("CameraArea", &controls);
    camera.addComponent<ws::Widget>().stretch();
    hud.cameraArea = &camera;
    // Between the thumbs, full height below the top bar, and over the right-hand buttons.
    dragArea(s, camera, "CameraArea Middle", {450.f, 110.f}, {400.f, 610.f}, manager);
    dragArea(s, camera, "CameraArea Right", {850.f, 110.f}, {430.f, 200.f}, manager);

    ws::GameObject& stick = s.createObject("MoveJoystick", &controls);
    auto& joystick = stick.addComponent<ws::TouchJoystick>();
    joystick.place({0.f, 1.f}, {230.f, -210.f}, {420.f, 380.f});
    joystick.radius = 80.f;
    joystick.knobSize = 84.f;
    hud.moveStick = &stick;
    // Where the stick waits when no thumb is on it.
    ws::Image& home = uikit::image(s, stick, "Home", {1.f, 1.f, 1.f, 0.16f});
    home.sprite = "ring";
    home.place({0.5f, 0.5f}, {0.f, 0.f}, {160.f, 160.f});

    // Above the left thumb's stick.
    hud.sprint = &thumb(s, controls, "SprintBtn", "Sprint", "SPRINT", {kMargin + 60.f, -430.f}, 104.f, uikit::kWhite,
                        {0.f, 1.f});
    hud.punch =
        &thumb(s, controls, "PunchBtn", "GroundPunch", "PUNCH", {-kMargin - 96.f, -110.f}, 176.f, uikit::kAccent);
    hud.kick = &thumb(s, controls, "KickBtn", "kick", "KICK", {-kMargin - 262.f, -84.f}, 122.f);
    hud.jump = &thumb(s, controls, "JumpBtn", "Jump", "JUMP", {-kMargin - 70.f, -300.f}, 122.f);
    hud.crouch = &thumb(s, controls, "CrouchBtn", "Crouch", "CROUCH", {-kMargin - 232.f, -236.f}, 100.f);

    // The car and weapon buttons, above the right thumb's cluster; the animal binds them.
    hud.pick = &uikit::button(s, controls, "CarPickBtn", "LIFT CAR", {1.f, 1.f}, {-kMargin - 460.f, -210.f},
                              {190.f, 80.f}, game, "", uikit::kPrimary);
    hud.pick->getComponent<ws::Button>()->onClick.clear();
    hud.pick->setActive(false);
    hud.throwCar = &uikit::button(s, controls, "CarThrowBtn", "THROW", {1.f, 1.f}, {-kMargin - 460.f, -310.f},
                                  {190.f, 80.f}, game, "", uikit::kDanger);
    hud.throwCar->getComponent<ws::Button>()->onClick.clear();
    hud.throwCar->setActive(false);
    hud.arm =
        &uikit::button(s, controls, "Gunbtn", "GUN", {1.f, 1.f}, {-kMargin - 420.f, -80.f}, {130.f, 70.f}, game, "");
    hud.arm->getComponent<ws::Button>()->onClick.clear();
    hud.holster = &uikit::button(s, controls, "HolsterBtn", "FISTS", {1.f, 1.f}, {-kMargin - 420.f, -80.f},
                                 {130.f, 70.f}, game, "");
    hud.holster->getComponent<ws::Button>()->onClick.clear();
    hud.holster->setActive(false);
    auto& arms = controls.addComponent<ArmButtons>();
    hud.pick->getComponent<ws::Button>()->bind(controls, "PickTheCar");
    hud.throwCar->getComponent<ws::Button>()->bind(controls, "ThrowTheCar");
    hud.arm->getComponent<ws::Button>()->bind(controls, "Arm", 1);
    hud.holster->getComponent<ws::Button>()->bind(controls, "Arm", 0);
    arms.arm = ws::Ref<ws::GameObject>(hud.arm);
    arms.holster = ws::Ref<ws::GameObject>(hud.holster);
    arms.punchLabel = ws::Ref<ws::Text>(hud.punch->transform().find("Label")->gameObject().getComponent<ws::Text>());

    // The top bar: the animal and its health (left), the camera and pause buttons (right).
    ws::GameObject& bar = s.createObject("ScoreBar", &ui);
    bar.addComponent<ws::Widget>().stretch();
    pill(s, bar, "NamePill", {0.f, 0.f}, {kMargin + 150.f, 58.f}, {300.f, 56.f});
    ws::Text& name = label(s, bar, "AnimalName", "", {0.f, 0.f}, {kMargin + 150.f, 50.f}, {270.f, 36.f}, 28.f);
    name.bold = true;
    name.color = uikit::kAccent;
    hud.animalName = &name.gameObject();
    ws::Image& frame = uikit::image(s, bar, "HealthFrame", {0.f, 0.f, 0.f, 0.6f}, 6.f);
    frame.place({0.f, 0.f}, {kMargin + 150.f, 76.f}, {240.f, 12.f});
    ws::Image& health = uikit::image(s, frame.gameObject(), "HealthBar", {0.36f, 0.8f, 0.3f, 1.f}, 4.f);
    health.stretch(2.f);
    health.fillMethod = ws::FillMethod::Horizontal;
    hud.healthBar = &health.gameObject();

    ws::GameObject& pause = uikit::button(s, ui, "PauseButton", "II", {1.f, 0.f}, {-kMargin - 38.f, 58.f}, {76.f, 64.f},
                                          game, "DailoguePause");
    pause.getComponent<ws::Button>()->isBack = true;  // Escape pauses
    ws::GameObject& turn = uikit::button(s, ui, "CameraButton", "VIEW", {1.f, 0.f}, {-kMargin - 150.f, 58.f},
                                         {116.f, 64.f}, game, "CamRotate");

    // The same buttons from the keyboard.
    auto& keys = ui.addComponent<HudKeys>();
    const auto ref = [](ws::GameObject* o) { return ws::Ref<ws::GameObject>(o); };
    keys.keys = {{"CarPick", {ref(hud.pick)}},
                 {"CarThrow", {ref(hud.throwCar)}},
                 {"Weapon", {ref(hud.arm), ref(hud.holster)}},
                 {"CameraView", {ref(&turn)}}};

    manager.ScoreBar = ws::Ref<ws::GameObject>(&bar);
    manager.Controls = ws::Ref<ws::GameObject>(&controls);
    manager.PauseButton = ws::Ref<ws::GameObject>(&pause);
    manager.CameraButton = ws::Ref<ws::GameObject>(&turn);

    // The pause: the city waits behind it.
    Panel paused = panel(s, ui, "PausePanel", "PAUSED", {520.f, 430.f}, uikit::kWhite);
    ws::GameObject& resume = uikit::button(s, *paused.card, "RESUME", "RESUME", {0.5f, 0.f}, {0.f, 160.f},
                                           {320.f, 76.f}, game, "Resume_btn", uikit::kPrimary);
    resume.getComponent<ws::Button>()->isBack = true;  // Escape again goes back to the city
    uikit::button(s, *paused.card, "RESTART", "RESTART", {0.5f, 0.f}, {0.f, 256.f}, {320.f, 76.f}, game, "Restart");
    uikit::button(s, *paused.card, "HOME", "HOME", {0.5f, 0.f}, {0.f, 352.f}, {320.f, 76.f}, game, "Btn_Main",
                  uikit::kDanger);
    paused.root->addComponent<OnEnablePause>().isInterstitial = true;
    entrance(*paused.card, nullptr);
    manager.PausePanel = ws::Ref<ws::GameObject>(paused.root);

    // The failure dialog, opened after the animal's death.
    Panel failed = panel(s, ui, "FailedPanel", "MISSION FAILED", {660.f, 400.f}, uikit::kDanger);
    ws::Text& why = label(s, *failed.card, "Reason", "Your beast has fallen. The city stands.", {0.5f, 0.f},
                          {0.f, 150.f}, {580.f, 44.f}, 28.f);
    why.color = uikit::kMuted;
    label(s, *failed.card, "Hint", "Pick a fight you can win: keep moving.", {0.5f, 0.f}, {0.f, 196.f}, {580.f, 36.f},
          22.f)
        .color = uikit::kMuted;
    ws::GameObject& dialogObject = dialogs.gameObject();
    ws::GameObject& goHome = uikit::button(s, *failed.card, "HOME", "HOME", {0.5f, 1.f}, {-140.f, -70.f}, {230.f, 80.f},
                                           dialogObject, "Btn_Main", uikit::kDanger);
    ws::GameObject& again = uikit::button(s, *failed.card, "RESTART", "RESTART", {0.5f, 1.f}, {140.f, -70.f},
                                          {230.f, 80.f}, dialogObject, "Restart", uikit::kPrimary);
    auto& failShow = failed.root->addComponent<onEnableFail>();
    failShow.ItemstoDisable = {ws::Ref<ws::GameObject>(&goHome), ws::Ref<ws::GameObject>(&again)};
    entrance(*failed.card, &failShow);
    dialogs.failedPanel = ws::Ref<ws::GameObject>(failed.root);
    dialogs.GameControls = ws::Ref<ws::GameObject>(&controls);
    dialogs.mobileControls = ws::Ref<ws::GameObject>(&controls);
    dialogs.PauseBtn = ws::Ref<ws::GameObject>(&pause);
    return hud;
}

}  // namespace rampage_scene
