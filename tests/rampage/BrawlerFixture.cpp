/*
 * Builds a headless world with one playable animal in it and drives it the way a player would,
 * through touches on a HUD. The constructor wires everything by hand: systems, ground, optional
 * camera, the animal with its bones, colliders and weapons, then the HUD and the component that
 * links the two. The animal runs on a small animator controller made here, whose state and
 * parameter names are plain strings that must match those used elsewhere. Tests then call stick(),
 * hold(), release() and tap(), which push touch events into the injected input state and step
 * frames so the world reacts to them. Touch positions come from the layout of the HUD widgets, so
 * the screen size is fixed before any are made.
 */
#include "rampage/BrawlerFixture.h"

#include <stdexcept>

#include "creatures/DamageManagerPlayer.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/input/scene/TouchButton.h"
#include "platform/input/scene/TouchJoystick.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenWidgets.h"

WS_DEFINE_OPERATIONS(FireCounter, t.add("Fire", &FireCounter::Fire);)

void HitCounter::onTriggerEnter(ws::Collider& other) {
    // A name not seen before starts at zero, so the first entry makes it 1. Objects sharing a name
    // share one count, and leaving the trigger changes nothing.
    ++entries[other.gameObject().name()];
}

// Keeps the upper layer in step with the car states of the base layer. The second half of each
// test makes it fire once per lift or throw: as soon as "car pick" plays, the layer is no longer
// in "empty", so later frames of the same lift do not restart it. A throw is only followed from
// "carry", which "car pick" reaches by itself at its end.
void CarLayerStandIn::update() {
    auto* a = getComponent<ws::AnimationController>();
    if (a == nullptr) return;
    if (a->isState("CarPickUp") && a->isState("empty", 1)) a->play("car pick", 1);
    if (a->isState("CarThrow") && a->isState("carry", 1)) a->play("car throw", 1);
}

namespace {
using ws::AnimatorCondition;
using ws::AnimatorState;
using ws::AnimatorTransition;

/// A clip that only carries the animal forward at `speed` m/s (and nods its spine, so it
/// moves a part as every clip does).
ws::ClipPtr clip(const char* name, float seconds, bool loop, float speed = 0.f) {
    ws::ClipBuilder b(name, seconds, loop ? ws::WrapMode::Loop : ws::WrapMode::Once, 4);
    // "Spine" must match the child the constructor creates under the animal, or the clip has no
    // part to move.
    b.rotation("Spine", [](float u) { return glm::vec3(2.f * u, 0.f, 0.f); });
    if (speed != 0.f) b.rootMotion({0.f, 0.f, speed});
    return b.build();
}

// With the default duration of zero the change is a cut, not a blend, so a test need not wait for
// a fade to finish.
AnimatorTransition when(const char* to, std::vector<AnimatorCondition> conditions, float duration = 0.f) {
    AnimatorTransition t;
    t.to = to;
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

// Leaves with no condition once the clip has played through. An exit time of 1 means the whole
// clip whatever its length: the kick goes back after 0.6 s, the lift after 1 s.
AnimatorTransition atEnd(const char* to) {
    AnimatorTransition t;
    t.to = to;
    t.hasExitTime = true;
    t.exitTime = 1.f;
    t.duration = 0.f;
    return t;
}

/// The brawler's states and parameters with tiny clips.
std::shared_ptr<const ws::AnimatorController> brawlerController() {
    auto c = std::make_shared<ws::AnimatorController>("TestBrawler");
    for (const char* f : {"Forward", "Turn", "Forward Input", "Horizontal Input", "Yaw", "Jump", "JumpLeg"})
        c->addFloat(f);
    c->addInt("CharacterMode");
    c->addInt("Armed");
    for (const char* b : {"Fire", "kick", "GroundAttack", "Crouch", "OnGround"}) c->addBool(b);
    for (const char* t : {"CarPick", "CarThrow", "Dead"}) c->addTrigger(t);

    // This layer must be added before "Upper", because CarLayerStandIn addresses the upper one by
    // index 1.
    const int base = c->addLayer("Base");
    // Forward picks the gait, and the clips' root motion gives the speed. A value of 0.75 lies
    // half-way between walk at 0.5 and run at 1.
    c->addState(base, AnimatorState::blendTree("Grounded", "Forward",
                                               {{0.f, clip("idle", 1.f, true)},
                                                {0.5f, clip("walk", 1.f, true, BrawlerFixture::kWalkSpeed)},
                                                {1.f, clip("run", 1.f, true, BrawlerFixture::kRunSpeed)}}));
    // The range here is -0.5 to 0.5, not 0 to 1, and the negative end walks backwards at 1.5 m/s
    // through a negative root speed.
    c->addState(base, AnimatorState::blendTree("Movement", "Forward Input",
                                               {{-0.5f, clip("strafe back", 1.f, true, -1.5f)},
                                                {0.f, clip("aim", 1.f, true)},
                                                {0.5f, clip("strafe on", 1.f, true, 1.5f)}}));
    c->addState(base, AnimatorState::single("Airborne", clip("fall", 1.f, true)));
    // Has no transition at its end: the state is left when GroundAttack turns false, so the 5 s
    // clip only has to outlast the attack.
    c->addState(base, AnimatorState::single("KB_GroundAttack", clip("ground punch", 5.f, false)));
    c->addState(base, AnimatorState::single("KB_p_MidKickFront_R", clip("kick", 0.6f, false)));
    c->addState(base, AnimatorState::single("CarPickUp", clip("lift", 1.f, false)));
    c->addState(base, AnimatorState::single("CarThrow", clip("throw", 0.8f, false)));
    c->addState(base, AnimatorState::single("Dead", clip("die", 2.f, false)));

    // Reaches "Dead" from whichever base state is current. No transition leads out again, so death
    // is final unless a state is played directly.
    c->addAnyStateTransition(base, when("Dead", {AnimatorCondition::trigger("Dead")}));
    c->addTransition(base, "Grounded", when("Airborne", {AnimatorCondition::isFalse("OnGround")}));
    c->addTransition(base, "Movement", when("Airborne", {AnimatorCondition::isFalse("OnGround")}));
    c->addTransition(base, "Airborne", when("Grounded", {AnimatorCondition::isTrue("OnGround")}));
    // Modes 0 and 1 switch between the two ways of walking; any other value matches neither
    // condition and leaves the state as it is. Kick, ground punch, lift and throw start only from
    // "Grounded", so mode 1 has to end before they can play.
    c->addTransition(base, "Grounded", when("Movement", {AnimatorCondition::equals("CharacterMode", 1.f)}));
    c->addTransition(base, "Movement", when("Grounded", {AnimatorCondition::equals("CharacterMode", 0.f)}));
    c->addTransition(base, "Grounded", when("KB_GroundAttack", {AnimatorCondition::isTrue("GroundAttack")}));
    c->addTransition(base, "KB_GroundAttack", when("Grounded", {AnimatorCondition::isFalse("GroundAttack")}));
    // kick is a bool, so if it is still true when the clip ends and "Grounded" returns, the kick
    // starts over.
    c->addTransition(base, "Grounded", when("KB_p_MidKickFront_R", {AnimatorCondition::isTrue("kick")}));
    c->addTransition(base, "KB_p_MidKickFront_R", atEnd("Grounded"));
    c->addTransition(base, "Grounded", when("CarPickUp", {AnimatorCondition::trigger("CarPick")}));
    c->addTransition(base, "CarPickUp", atEnd("Grounded"));
    c->addTransition(base, "Grounded", when("CarThrow", {AnimatorCondition::trigger("CarThrow")}));
    c->addTransition(base, "CarThrow", atEnd("Grounded"));

    const int upper = c->addLayer("Upper");
    // No transition leaves "empty" or "carry". CarLayerStandIn::update() plays the state that
    // follows, and finds these states by name.
    c->addState(upper, AnimatorState::single("empty", clip("rest", 1.f, true)));
    c->addState(upper, AnimatorState::single("car pick", clip("lift up", 1.f, false)));
    c->addState(upper, AnimatorState::single("carry", clip("hold up", 1.f, true)));
    c->addState(upper, AnimatorState::single("car throw", clip("hurl", 1.f, false)));
    c->addTransition(upper, "car pick", atEnd("carry"));
    c->addTransition(upper, "car throw", atEnd("empty"));
    return c;
}

// The object name is what hold() and tap() look up, while the button name is the one the input
// reports; "PunchBtn" presses "GroundPunch". The offset runs from the bottom-right corner to the
// widget's centre, so (-100, -100) on the 1280 x 720 canvas is (1180, 620).
ws::TouchButton& touchButton(ws::Scene& s, ws::GameObject& hud, const char* object, const char* button,
                             const ws::Vec2& at) {
    auto& b = s.createObject(object, &hud).addComponent<ws::TouchButton>();
    b.buttonName = button;
    b.label = button;
    b.place({1.f, 1.f}, at, {140.f, 140.f});
    return b;
}

// Binds the operation by its name on the target object, so the string must match one registered
// there. The offset is from the top-right corner: buttons 140 wide placed 160 apart leave gaps of
// 20.
ws::GameObject& uiButton(ws::Scene& s, ws::GameObject& hud, const char* object, ws::GameObject& target, const char* op,
                         ws::OpArg arg, const ws::Vec2& at) {
    ws::GameObject& o = s.createObject(object, &hud);
    auto& b = o.addComponent<ws::Button>();
    b.place({1.f, 0.f}, at, {140.f, 90.f});
    b.bind(target, op, std::move(arg));
    o.addComponent<ws::Image>().stretch();
    return o;
}

// copies() leaves templates out, so the prototype made here is not counted as an effect that has
// appeared.
ws::GameObject& effectTemplate(ws::Scene& s, const char* name) {
    return s.createTemplate(name);
}
}  // namespace

// The callback holds this, so hands steps the frames of this very object; the fixture must stay
// where it was built.
BrawlerFixture::BrawlerFixture(bool withCamera) : hands([this](int n) { frames(n); }) {
    using namespace brawler_layers;
    world.addSystem(std::make_unique<ws::PhysicsSystem>());
    world.addSystem(std::make_unique<ws::AnimationSystem>());
    // Injected events mean that input comes from the touches pushed by stick(), hold() and
    // release().
    input = &world.addSystem(std::make_unique<ws::InputSystem>(ws::InputSystem::Events::Injected));
    ws::Canvas::setScreenSize(1280, 720);
    ws::Scene& s = *scene;

    // Centred half a metre down and 1 m thick, so its top face is at y = 0, where the animal's
    // feet start.
    box("Ground", {0.f, -0.5f, 0.f}, {400.f, 1.f, 400.f}, Ground);

    if (withCamera) {
        camera = &s.createObject("MainCamera");
        camera->setTag("MainCamera");
        camera->addComponent<ws::Camera>();
        camera->transform().setPosition({0.f, 4.f, -8.f});
    }

    animal = &s.createObject("Brawler");
    animal->setTag("Player");
    animal->setLayer(Animal);
    body = &animal->addComponent<ws::Rigidbody>();
    body->mass = 300.f;
    // A height of 2 centred at y = 1 spans 0 to 2, which puts the object's origin at the feet.
    capsule = &animal->addComponent<ws::CapsuleCollider>();
    capsule->radius = 0.5f;
    capsule->height = 2.f;
    capsule->center = {0.f, 1.f, 0.f};
    s.createObject("Spine", animal).transform().setLocalPosition({0.f, 1.2f, 0.f});
    anim = &animal->addComponent<ws::AnimationController>();
    anim->controller = brawlerController();
    // The IK rig: a head and two arms of two 0.5 m bones hanging from the shoulders.
    anim->ikHead = &s.createObject("Head", animal);
    anim->ikHead->transform().setLocalPosition({0.f, 1.8f, 0.2f});
    for (const float side : {-1.f, 1.f}) {
        const std::string suffix = side < 0.f ? "L" : "R";
        ws::GameObject& upper = s.createObject("UpperArm" + suffix, animal);
        upper.transform().setLocalPosition({0.6f * side, 1.5f, 0.f});
        ws::GameObject& lower = s.createObject("LowerArm" + suffix, &upper);
        // The elbow sits 0.05 m forward, so the arm is not perfectly straight at rest. The hand
        // hangs at 1.5 - 0.5 - 0.5 = 0.5 m.
        lower.transform().setLocalPosition({0.f, -0.5f, 0.05f});
        ws::GameObject& hand = s.createObject("Hand" + suffix, &lower);
        hand.transform().setLocalPosition({0.f, -0.5f, 0.f});
        (side < 0.f ? anim->ikUpperArmL : anim->ikUpperArmR) = &upper;
        (side < 0.f ? anim->ikLowerArmL : anim->ikLowerArmR) = &lower;
        (side < 0.f ? anim->ikHandL : anim->ikHandR) = &hand;
    }
    animal->addComponent<CarLayerStandIn>();

    ws::GameObject& foot = s.createObject("Foot", animal);
    foot.setLayer(Animal);
    foot.transform().setLocalPosition({0.f, 0.6f, 0.9f});
    // Starts switched off, so it hits nothing until it is enabled. Its depth of 0.8 around z = 0.9
    // covers 0.5 to 1.3 m ahead, beginning just where the capsule's radius ends.
    auto& kick = foot.addComponent<ws::BoxCollider>();
    kick.size = {0.5f, 0.5f, 0.8f};
    kick.isTrigger = true;
    kick.setEnabled(false);
    ws::GameObject& grip = s.createObject("Hands", animal);
    grip.setLayer(Animal);
    grip.transform().setLocalPosition({0.f, 2.2f, 0.6f});
    auto& handBox = grip.addComponent<ws::BoxCollider>();
    handBox.size = {1.2f, 0.4f, 0.4f};
    handBox.isTrigger = true;
    handBox.setEnabled(false);
    ws::GameObject& punchPoint = s.createObject("PunchPoint", animal);
    punchPoint.transform().setLocalPosition({0.f, 0.f, 2.f});

    character = &animal->addComponent<MyThirdPersonCharacter>();
    // These fields take masks of layer bits, unlike setLayer(), which takes an index. Cars count
    // as ground, so the animal can stand on one.
    character->GroundLayer = ws::layerBit(Ground) | ws::layerBit(Car);
    character->HeadLayer = ws::layerBit(Overhead);
    character->Camera_ = camera;
    character->kickCollider = &kick;
    character->HandCollider = &handBox;
    character->PunchImpactPosition = &punchPoint;
    character->JumpEffect = &effectTemplate(s, "Dust");
    character->flyingeffect = &effectTemplate(s, "Trail");
    ws::GameObject& shock = effectTemplate(s, "Shock");
    shock.addComponent<ws::Rigidbody>().isKinematic = true;  // a static trigger meets no static pole
    // The box is 8 m tall and centred 4 m down, so it covers 0 to 8 m below the effect and 1.5 m
    // to each side.
    auto& reach = shock.addComponent<ws::BoxCollider>();
    reach.isTrigger = true;
    reach.size = {3.f, 8.f, 3.f};
    reach.center = {0.f, -4.f, 0.f};  // from where it appears down to the ground
    character->GroundImact = &shock;

    weapons = &animal->addComponent<WeaponController>();
    // The three lists are parallel: entry i of each hand list is the grip on weapon i, so they
    // must be filled in the same order.
    for (int i = 0; i < 2; ++i) {
        ws::GameObject& w = s.createObject("Weapon" + std::to_string(i), animal);
        w.transform().setLocalPosition({0.f, 1.3f, 0.5f});
        w.addComponent<FireCounter>();
        weapons->Weapons.push_back(&w);
        ws::GameObject& left = s.createObject("GripL" + std::to_string(i), &w);
        left.transform().setLocalPosition({-0.2f, 0.f, 0.f});
        ws::GameObject& right = s.createObject("GripR" + std::to_string(i), &w);
        right.transform().setLocalPosition({0.2f, 0.f, 0.1f});
        weapons->LeftHandTargets.push_back(&left);
        weapons->RightHandTargets.push_back(&right);
    }

    control = &animal->addComponent<MyThirdPersonUserControl>();
    control->WC = weapons;
    animal->addComponent<DamageManagerPlayer>();

    // The HUD: the move stick bottom-left, the camera drag area beside it, the touch
    // buttons bottom-right, the UI buttons along the top right.
    hud = &s.createObject("HUD");
    hud->addComponent<ws::Canvas>();
    auto& move = s.createObject("MoveJoystick", hud).addComponent<ws::TouchJoystick>();
    move.place({0.f, 1.f}, {200.f, -200.f}, {300.f, 300.f});
    s.createObject("AimJoystick", hud).addComponent<ws::Image>().place({0.5f, 0.5f}, {0.f, 0.f}, {300.f, 300.f});
    touchButton(s, *hud, "JumpBtn", "Jump", {-100.f, -100.f});
    touchButton(s, *hud, "KickBtn", "kick", {-260.f, -100.f});
    touchButton(s, *hud, "PunchBtn", "GroundPunch", {-100.f, -260.f});
    touchButton(s, *hud, "CrouchBtn", "Crouch", {-260.f, -260.f});
    touchButton(s, *hud, "sprintBtn", "Sprint", {-420.f, -100.f});
    ws::GameObject& gun = uiButton(s, *hud, "Gunbtn", *animal, "Arm", 2, {-100.f, 80.f});
    ws::GameObject& transform = uiButton(s, *hud, "TransformBtn", *animal, "Arm", 0, {-260.f, 80.f});
    ws::GameObject& pick = uiButton(s, *hud, "CarPickBtn", *animal, "PickTheCar", {}, {-420.f, 80.f});
    ws::GameObject& thr = uiButton(s, *hud, "CarThrowBtn", *animal, "ThrowTheCar", {}, {-580.f, 80.f});
    pick.setActive(false);
    thr.setActive(false);

    controls = &animal->addComponent<UIControlsHandler>();
    controls->Anim = anim;
    controls->Character = character;
    controls->CharacterInput = control;
    // hudObject() throws on an unknown name, so a misspelt widget stops the constructor instead of
    // leaving a null pointer here.
    controls->MoveJoystick = &hudObject("MoveJoystick");
    controls->AimJoystick = &hudObject("AimJoystick");
    controls->JumpBtn = &hudObject("JumpBtn");
    controls->KickBtn = &hudObject("KickBtn");
    controls->sprintBtn = &hudObject("sprintBtn");
    controls->TransformBtn = &transform;
    controls->Gunbtn = &gun;
    controls->CarPickBtn = &pick;
    controls->CarThrowBtn = &thr;
    controls->CarLayer = ws::layerBit(Car);
    controls->offsetForPickup = {0.f, 1.f, 2.5f};

    // Comes last because stepping a frame runs the components, which need the references set
    // above.
    frames(10);  // settle on the ground
}

BrawlerFixture::~BrawlerFixture() {
    // The screen size is static and outlives the fixture, so a test that changed it must not pass
    // its size on to the next one.
    ws::Canvas::setScreenSize(1280, 720);
}

// The position is the centre and the size the full extent: a 2 m tall box resting on the ground
// needs y = 1. With no rigidbody it stays put.
ws::GameObject& BrawlerFixture::box(const char* name, const ws::Vec3& at, const ws::Vec3& size, int layer) {
    ws::GameObject& o = scene->createObject(name);
    o.setLayer(layer);
    o.transform().setPosition(at);
    o.addComponent<ws::BoxCollider>().size = size;
    return o;
}

ws::GameObject& BrawlerFixture::hudObject(const std::string& name) {
    ws::Transform* t = hud->transform().find(name);
    if (t == nullptr) throw std::runtime_error("no HUD object " + name);
    return t->gameObject();
}

// Matches by prefix, so "Weapon" counts both Weapon0 and Weapon1. Objects already being removed
// are left out, even if the scene still lists them.
int BrawlerFixture::copies(const std::string& name) const {
    int n = 0;
    for (const auto& o : scene->objects())
        if (!o->isTemplate() && !o->removing() && o->name().rfind(name, 0) == 0) ++n;
    return n;
}

// The yaw is absolute, not added to the last one, and the camera's position stays as it is. Needs
// a fixture built with a camera.
void BrawlerFixture::turnCamera(float yawDegrees) {
    camera->transform().setEulerAngles({15.f, yawDegrees, 0.f});
}

// Uses the layout rectangle in canvas units, so callers convert it with toScreen() before pushing
// a touch.
ws::Vec2 BrawlerFixture::centre(const std::string& name) {
    return hudObject(name).getComponent<ws::Widget>()->rect().center();
}

void BrawlerFixture::stick(ws::Vec2 dir) {
    // No finger handed out by hold() may have this id while the stick is down, or the two touches
    // would be taken for one.
    constexpr int kStickFinger = 9;
    const ws::Vec2 c = centre("MoveJoystick");
    ws::InputState& in = input->state();
    // A zero direction lifts the finger, and still steps one frame if it was not down.
    if (dir == ws::Vec2(0.f)) {
        if (stickDown_) in.pushTouchUp(kStickFinger, ws::screen_widgets::toScreen(c));
        stickDown_ = false;
        frames(1);
        return;
    }
    if (!stickDown_) {
        // The touch lands on the centre and gets a frame of its own before it is dragged. A first
        // push therefore takes two frames, and a later change of direction one.
        in.pushTouchDown(kStickFinger, ws::screen_widgets::toScreen(c));
        frames(1);
        stickDown_ = true;
    }
    // Twice the knob's travel: full deflection. Up on the screen is up on the stick.
    in.pushTouchMove(kStickFinger, ws::screen_widgets::toScreen(c + ws::Vec2(dir.x, -dir.y) * 140.f));
    frames(1);
}

// The finger stays down until release() is called with the same name. Only one finger is
// remembered per name, so release a button before holding it again.
void BrawlerFixture::hold(const std::string& name) {
    const int finger = nextFinger_++;
    fingers_[name] = finger;
    input->state().pushTouchDown(finger, ws::screen_widgets::toScreen(centre(name)));
    frames(1);
}

void BrawlerFixture::release(const std::string& name) {
    auto it = fingers_.find(name);
    // Releasing a button that is not held does nothing and steps no frame.
    if (it == fingers_.end()) return;
    input->state().pushTouchUp(it->second, ws::screen_widgets::toScreen(centre(name)));
    fingers_.erase(it);
    frames(1);
}

// Takes two frames, one with the finger down and one after it lifts, so the press is seen before
// the release.
void BrawlerFixture::tap(const std::string& name) {
    hold(name);
    release(name);
}
