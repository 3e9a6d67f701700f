// "GamePlay_Rampage": the order the city is made in, its afternoon light, the cameras, and
// the small pieces of content that tie the display to the animal.
#include "content/RampageScene.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "content/CameraClearance.h"
#include "content/CityCrowd.h"
#include "content/PlayableAnimals.h"
#include "content/RampageMissionHud.h"
#include "content/SceneLook.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/audio/scene/AudioListener.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/graphics/Camera.h"
#include "platform/input/scene/Input.h"
#include "platform/physics/scene/Physics.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Button.h"
#include "rampage/Cars.h"
#include "rampage/GameDialogs.h"
#include "rampage/GameManager.h"
#include "rampage/HorseSelection.h"
#include "rampage/Manager.h"
#include "rampage/MissionTable.h"
#include "rampage/PlayersHolder.h"
#include "rampage/SmoothFollow.h"
#include "rampage/ob.h"
#include "state/GlobalScripts.h"

namespace {
using ws::Vec3;
using ws::Vec4;

Vec4 rgb(int r, int g, int b) {
    return Vec4(float(r), float(g), float(b), 255.f) / 255.f;
}

/// A city afternoon: a warm sun low in the west over the streets, a
/// hazy blue sky whose horizon the fog takes up, so the far end of the city fades into it.
ws::RenderSettings afternoon() {
    ws::RenderSettings r;
    r.fog = true;
    r.skyTop = rgb(86, 140, 206);
    r.skyHorizon = rgb(214, 206, 190);
    r.fogColor = r.skyHorizon;
    r.fogDensity = 0.0105f;
    r.ambient = {0.5f, 0.5f, 0.52f, 1.f};
    r.sunColor = {1.f, 0.9f, 0.74f, 1.f};
    r.sunDirection = {-0.55f, -0.62f, 0.56f};  // from behind the left shoulder, about 40 degrees up
    return r;
}

constexpr float kCarryPickTime = 0.4f;    ///< share of "car pick" at which the hands close on the car
constexpr float kCarryThrowTime = 0.45f;  ///< share of "car throw" at which the car leaves them
constexpr int kUpperBody = 1;
constexpr double kClearSeconds = 0.6;  ///< a thrown car passes through its thrower this long
constexpr double kReachSeconds = 3.0;
/// Metres (flat) from the beast within which the booked car is still the one its hands close on.
constexpr float kHandsReach = 7.f;
constexpr double kFlightSeconds = 4.0;  ///< a thrown car that has not blown up by then has come down softly
/// Physics steps from a strike to its shove: the struck thing's body is a moving one only
/// from the step after its rule let it go.
constexpr int kKnockSteps = 2;  ///< longest reach for a car before the hands close
}  // namespace

WS_DEFINE_OPERATIONS(ArmButtons, t.add("PickTheCar", &ArmButtons::PickTheCar);
                     t.add("ThrowTheCar", &ArmButtons::ThrowTheCar); t.add("Arm", &ArmButtons::Arm);)

void RampageCameraChoice::update() {
    ob* orbit = getComponent<ob>();
    SmoothFollow* chase = getComponent<SmoothFollow>();
    if (orbit == nullptr || chase == nullptr) return;
    if (chase->target.get() == nullptr) chase->target = orbit->target;
    const bool offBack = std::fmod(chase->X, 360.f) != 0.f;
    bool chasing = chase->enabled() && chase->target.get() != nullptr;
    if (offBack && chase->target.get() != nullptr) {
        chasing = true;
    } else if (chasing) {
        // A full turn: back to the orbit camera once the chase has come round behind.
        const float wanted = chase->target->transform().eulerAngles().y + chase->X;
        if (std::fabs(ws::deltaAngle(transform().eulerAngles().y, wanted)) < 3.f) chasing = false;
    }
    if (chase->enabled() != chasing) chase->setEnabled(chasing);
    if (orbit->enabled() == chasing) orbit->setEnabled(!chasing);
}

void StrikerWindow::strikeAs(ws::BoxCollider* part, bool striking, const char* tag) {
    if (part == nullptr) return;
    ws::GameObject& o = part->gameObject();
    const char* want = striking ? tag : "Untagged";
    if (!o.compareTag(want)) o.setTag(want);
}

void StrikerWindow::update() {
    auto* character = getComponent<MyThirdPersonCharacter>();
    auto* anim = getComponent<ws::AnimationController>();
    if (character == nullptr || anim == nullptr) return;
    strikeAs(character->kickCollider.get(), anim->isState("KB_p_MidKickFront_R", 0), "Tail");
    const CarCarry* carry = getComponent<CarCarry>();
    const bool lifting = (carry != nullptr && carry->car.get() != nullptr) ||
                         (anim->animator().layerCount() > kUpperBody &&
                          (anim->isState("car pick", kUpperBody) || anim->isState("car throw", kUpperBody)));
    strikeAs(character->HandCollider.get(), lifting, "Head");
}

void StrikeKnock::onTriggerEnter(ws::Collider& other) {
    ws::Rigidbody* body = other.attachedRigidbody();
    if (body == nullptr || &body->gameObject() == &transform().root().gameObject()) return;
    // People are thrown by their own blow; the animal's own parts are not struck.
    const ws::GameObject& o = body->gameObject();
    if (o.compareTag("Male") || o.compareTag("Female") || o.compareTag("Player")) return;
    struck_.push_back({ws::Ref<ws::Rigidbody>(body), kKnockSteps});
}

void StrikeKnock::fixedUpdate() {
    if (struck_.empty()) return;
    const Vec3 from = transform().root().position();
    for (Struck& struck : struck_) {
        if (--struck.steps > 0) continue;
        ws::Rigidbody* body = struck.body.get();
        if (body == nullptr || body->isKinematic || !body->gameObject().activeInHierarchy()) continue;
        Vec3 away = body->position() - from;
        away.y = 0.f;
        if (glm::length(away) < 1e-3f) continue;
        away = glm::normalize(away);
        // Struck high, so it topples over rather than slides.
        const Vec3 at = body->position() + Vec3(0.f, 1.5f, 0.f);
        body->wakeUp();
        body->addForceAtPosition((away + Vec3(0.f, 0.25f, 0.f)) * (speed * body->mass), at, ws::ForceMode::Impulse);
    }
    std::erase_if(struck_, [](const Struck& s) { return s.steps <= 0; });
}

void OrbitCentre::update() {
    ws::GameObject* point = follow.get();
    if (point == nullptr) return;
    if (!aligned_) {
        // The heading the animal was placed with, once the placement has run.
        transform().setRotation(ws::quatFromEuler({0.f, point->transform().root().eulerAngles().y, 0.f}));
        aligned_ = true;
    }
    transform().setPosition(point->transform().position());
}

void HudKeys::update() {
    for (const Key& k : keys) {
        if (!ws::Input::buttonDown(k.button)) continue;
        for (const auto& target : k.on) {
            ws::GameObject* o = target.get();
            const ws::Button* b = o != nullptr ? o->getComponent<ws::Button>() : nullptr;
            if (b == nullptr || !o->activeInHierarchy() || !b->interactable) continue;
            ws::fireBindings(b->onClick, *b, "Button");
            break;
        }
    }
}

void GroundShadow::lateUpdate() {
    ws::Transform* feet = transform().parent();
    if (feet == nullptr) return;
    ws::RayHit hit;
    const Vec3 from = feet->position() + Vec3(0.f, 0.5f, 0.f);
    const float height = ws::Physics::raycast(from, -ws::kUp, hit, 40.f, groundLayers) ? hit.distance - 0.5f : 0.f;
    transform().setPosition({from.x, from.y - 0.5f - std::max(0.f, height), from.z});
    // Higher up, a smaller and softer patch.
    transform().setLocalScale(ws::Vec3(std::clamp(1.f - height * 0.06f, 0.45f, 1.f)));
}

void CameraDragArea::onPointerDown(const ws::PointerEvent& e) {
    if (Manager* m = manager.get()) {
        m->touchedPointer = e.pointerId;
        m->touchOn();
        held_ = true;
    }
}

void CameraDragArea::onPointerUp(const ws::PointerEvent&) {
    if (!held_) return;
    held_ = false;
    if (Manager* m = manager.get()) m->touchOff();
}

void CameraDragArea::onDisable() {
    if (held_) onPointerUp({});
}

MyThirdPersonUserControl* ArmButtons::shown() {
    if (input.get() == nullptr)
        input = ws::Ref<MyThirdPersonUserControl>(gameObject().scene()->findFirst<MyThirdPersonUserControl>());
    return input.get();
}

void ArmButtons::PickTheCar() {
    MyThirdPersonUserControl* in = shown();
    if (in == nullptr) return;
    if (auto* carry = in->getComponent<CarCarry>()) carry->reserve();
    if (auto* body = in->getComponent<MyThirdPersonCharacter>()) body->PickTheCar();
}

void ArmButtons::ThrowTheCar() {
    if (MyThirdPersonUserControl* in = shown())
        if (auto* body = in->getComponent<MyThirdPersonCharacter>()) body->ThrowTheCar();
}

void ArmButtons::Arm(int weapon) {
    if (MyThirdPersonUserControl* in = shown()) in->Arm(weapon);
}

void ArmButtons::update() {
    const MyThirdPersonUserControl* in = shown();
    const bool armed = in != nullptr && in->armed >= 1;
    if (ws::GameObject* h = holster.get(); h != nullptr && h->activeSelf() != armed) h->setActive(armed);
    if (ws::GameObject* a = arm.get(); a != nullptr && armed && a->activeSelf()) a->setActive(false);
    if (ws::Text* t = punchLabel.get()) t->text = armed ? "FIRE" : "PUNCH";
}

ws::Rigidbody* CarCarry::probe() const {
    const ws::Transform& t = transform();
    const Vec3 origin =
        t.position() + t.right() * offsetForPickup.x + t.up() * offsetForPickup.y + t.forward() * offsetForPickup.z;
    ws::RayHit hit;
    if (!ws::Physics::raycast(origin, -t.up(), hit, 7.f, CarLayer) || hit.collider == nullptr) return nullptr;
    return hit.collider->attachedRigidbody();
}

void CarCarry::reserve() {
    if (car.get() != nullptr) return;
    ws::Rigidbody* body = probe();
    Cars* wreckable = body != nullptr ? body->getComponent<Cars>() : nullptr;
    if (wreckable == nullptr) return;
    if (ws::GameObject* before = reserved_.get(); before != nullptr && before != &body->gameObject())
        if (auto* c = before->getComponent<Cars>()) c->held = false;
    wreckable->held = true;
    reserved_ = ws::Ref<ws::GameObject>(&body->gameObject());
    reservedUntil_ = ws::Time::time() + kReachSeconds;
}

void CarCarry::update() {
    if (ws::GameObject* flying = thrown_.get(); flying != nullptr && ws::Time::time() >= clearAt_) {
        flying->setLayer(carLayer);
        thrown_ = {};
    }
    if (ws::GameObject* landed = landing_.get(); landed != nullptr && ws::Time::time() >= landedAt_) {
        // Came down too softly to blow up: an ordinary car again, no longer the animal's blow.
        landed->setTag("Untagged");
        if (auto* c = landed->getComponent<Cars>()) c->thrown = false;
        landing_ = {};
    }
    if (ws::GameObject* r = reserved_.get();
        r != nullptr && car.get() == nullptr && ws::Time::time() > reservedUntil_) {
        // The reach ended with nothing in the hands: the car is fair game again.
        if (auto* c = r->getComponent<Cars>()) c->held = false;
        reserved_ = {};
    }
    auto* anim = getComponent<ws::AnimationController>();
    if (anim == nullptr || anim->animator().layerCount() <= kUpperBody) return;
    const std::string& upper = anim->stateName(kUpperBody);
    const float t = anim->normalizedTime(kUpperBody);
    if (car.get() == nullptr && upper == "car pick" && t > kCarryPickTime && t < 0.95f) take();
    if (car.get() != nullptr && upper == "car throw" && t > kCarryThrowTime) release(true);
}

void CarCarry::onDisable() {
    // A dead animal lets its car drop where it is.
    if (car.get() != nullptr) release(false);
}

void CarCarry::take() {
    // The car booked when the lift was asked for, while it is still within the hands' reach:
    // the beast may have stepped on or shoved it since, and the probe would miss it now.
    ws::Rigidbody* body = nullptr;
    if (ws::GameObject* r = reserved_.get(); r != nullptr && r->activeInHierarchy()) {
        Vec3 apart = r->transform().position() - transform().position();
        apart.y = 0.f;
        if (glm::length(apart) < kHandsReach) body = r->getComponent<ws::Rigidbody>();
    }
    if (body == nullptr) body = probe();
    if (body == nullptr) return;
    ws::GameObject& taken = body->gameObject();
    ws::GameObject* hands = carryPoint.get();
    if (hands == nullptr) return;
    body->setKinematic(true);
    taken.setLayer(carriedLayer);
    taken.transform().setParent(&hands->transform(), false);
    taken.transform().setLocalPosition(Vec3(0.f));
    taken.transform().setLocalRotation(ws::quatFromEuler({0.f, 90.f, 0.f}));  // held across the shoulders
    car = ws::Ref<ws::GameObject>(&taken);
    if (ws::GameObject* r = reserved_.get(); r != nullptr && r != &taken)
        if (auto* c = r->getComponent<Cars>()) c->held = false;
    reserved_ = {};
    if (auto* c = taken.getComponent<Cars>()) c->held = true;
}

void CarCarry::release(bool thrown) {
    ws::GameObject* held = car.get();
    car = {};
    if (held == nullptr) return;
    held->transform().setParent(nullptr, true);
    auto* body = held->getComponent<ws::Rigidbody>();
    if (body == nullptr) return;
    body->setKinematic(false);
    body->wakeUp();
    auto* wreckable = held->getComponent<Cars>();
    if (wreckable != nullptr) wreckable->held = false;
    if (thrown) {
        // A thrown car is the animal's blow: what it lands on takes a head's strike, and it
        // blows up as it comes down.
        held->setTag("Head");
        if (wreckable != nullptr) wreckable->thrown = true;
        body->setVelocity(transform().forward() * throwSpeed + ws::kUp * throwLift);
        body->setAngularVelocity(transform().right() * 2.5f);
        thrown_ = ws::Ref<ws::GameObject>(held);
        clearAt_ = ws::Time::time() + kClearSeconds;
        landing_ = ws::Ref<ws::GameObject>(held);
        landedAt_ = ws::Time::time() + kFlightSeconds;
    } else {
        held->setLayer(carLayer);
    }
}

void buildRampageScene(ws::Scene& s) {
    using namespace rampage_scene;
    ws::GameObject& environment = s.createObject("Environment");
    environment.addComponent<SceneLook>().look = afternoon();

    // The level's rules: the manager (display groups, camera button, pause), the failure
    // dialog and the game manager the animal's death reaches.
    ws::GameObject& rules = s.createObject("GameController");
    Manager& manager = rules.addComponent<Manager>();
    rules.addComponent<GameManager>();
    ws::GameObject& dialogObject = s.createObject("GameDialogs");
    GameDialogs& dialogs = dialogObject.addComponent<GameDialogs>();
    dialogs.lvlFail = "level_fail";
    auto& voice = dialogObject.addComponent<ws::AudioSource>();
    voice.playOnAwake = false;
    voice.ignoreTimeScale = true;  // the dialog stops the game as it opens

    const City city = addCity(s);
    addCitySounds(s, manager, city);
    city::addCivilians(s);

    // The main camera: the orbit camera, and the chase camera the camera button turns. It
    // starts behind the mission's start, where the placement puts the animal.
    const int mission = mission_table::clampIndex(GlobalScripts::CurrLevelIndex);
    const ws::Transform& start = city.starts[size_t(mission)]->transform();
    ws::GameObject& eye = s.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(start.position() - start.forward() * 9.f + Vec3(0.f, 6.f, 0.f));
    eye.transform().lookAt(start.position() + Vec3(0.f, 2.f, 0.f));
    ws::Camera& cam = eye.addComponent<ws::Camera>();
    cam.fieldOfView = 60.f;
    cam.nearClip = 0.2f;
    cam.farClip = 400.f;
    eye.addComponent<ws::AudioListener>();
    ob& orbit = eye.addComponent<ob>();
    // A big beast needs room in the frame: at pitch 30 this stands the camera about 5 m
    // above its shoulders and 8.7 m behind, where the chase camera waits too.
    orbit.distance = 10.f;
    SmoothFollow& chase = eye.addComponent<SmoothFollow>();
    chase.distance = 8.7f;
    chase.height = 5.f;
    eye.addComponent<RampageCameraChoice>();
    // Added after both cameras, so it runs after whichever placed the camera this frame.
    eye.addComponent<CameraClearance>().layers = 1u << kPropLayer;

    const Hud hud = addHud(s, manager, dialogs);
    addMissionHud(s, manager);
    const Animals animals = addAnimals(s, hud, eye, start.position());
    const int chosen = HorseSelection::playerSelectionIndex;
    if (chosen >= 0 && chosen < playable::kAnimalCount)
        hud.animalName->getComponent<ws::Text>()->text = playable::animalName(chosen);

    // The placement, on the city's mission starts.
    ws::GameObject& holderObject = s.createObject("PlayersHolder");
    PlayersHolder& holder = holderObject.addComponent<PlayersHolder>();
    for (ws::GameObject* p : city.starts) holder.SpawnPoint.emplace_back(p);
    for (int k = 0; k < 5; ++k) {
        holder.Players.emplace_back(animals.roots[size_t(k)]);
        holder.CameraTarget.emplace_back(animals.cameraTargets[size_t(k)]);
        holder.Attack.emplace_back(animals.companions[size_t(k)]);
    }
}
