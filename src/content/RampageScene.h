#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics/scene/Rigidbody.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "rampage/Manager.h"
#include "rampage/MyThirdPersonUserControl.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws
class GameDialogs;

/// The rampage scene, "GamePlay_Rampage": the city on an afternoon, every building, car and
/// prop in it ready to be wrecked for score, the five playable animals (hidden until
/// PlayersHolder shows the chosen one at the mission's start point), the orbit and chase
/// cameras, the city's sounds, the level manager with its heads-up display, the pause and
/// the failure dialog.
void buildRampageScene(ws::Scene& scene);

/// On an effect copy: removes it `seconds` of game time after it starts.
class RemoveAfter : public ws::Component {
    WS_COMPONENT(RemoveAfter)
  public:
    float seconds = 2.f;
    void start() override;
};

/// The orbit camera's centre for one animal: it rides at the animal's shoulders but keeps
/// the heading the animal started with. The orbit camera adds its centre's heading to its
/// own yaw, and the animal walks the way the camera looks: a centre turning with the animal
/// would chase its own tail, the animal circling for good on a stick pushed straight ahead
/// (the camera's yaw offset never closes). The player turns the view by the drag area.
class OrbitCentre : public ws::Component {
    WS_COMPONENT(OrbitCentre)
  public:
    /// The point on the animal it rides at.
    ws::Ref<ws::GameObject> follow;

    /// After the animal's physics steps and before the cameras.
    void update() override;

  private:
    bool aligned_ = false;
};

/// Desktop keys for the display's buttons: a named button of the input (its keys set up in
/// the game's buttons) presses the first of its display buttons that is shown and
/// pressable, as a click on it would. On the display.
class HudKeys : public ws::Component {
    WS_COMPONENT(HudKeys)
  public:
    struct Key {
        std::string button;                       ///< the input's named button ("CarPick")
        std::vector<ws::Ref<ws::GameObject>> on;  ///< the display buttons it presses, first shown first
    };
    std::vector<Key> keys;

    void update() override;
};

/// Keeps a blob shadow on the street under its animal when the animal leaves the ground,
/// fading and shrinking it with the height.
class GroundShadow : public ws::Component {
    WS_COMPONENT(GroundShadow)
  public:
    uint32_t groundLayers = 0;
    void lateUpdate() override;
};

/// Turns its object steadily about the vertical: an animal on the showroom's stand.
class ShowroomSpin : public ws::Component {
    WS_COMPONENT(ShowroomSpin)
  public:
    float degreesPerSecond = 24.f;
    void update() override;
};

/// The brawler's striking parts strike only while their move is on: the kick's foot through
/// the kick, the lifting hands while they reach for, hold and throw a car. The character
/// switches their colliders on and leaves them on (switching a trigger off and on again
/// would strike anew each time): outside its move a part goes untagged, so it strikes
/// nothing (not a building brought down by a stroll past it). On the animal.
class StrikerWindow : public ws::Component {
    WS_COMPONENT(StrikerWindow)
  public:
    void update() override;

  private:
    static void strikeAs(ws::BoxCollider* part, bool striking, const char* tag);
};

/// A striking part's shove: what it strikes loose (a kicked wall) is knocked away from the
/// animal, toppling, rather than left standing on its own. On the striking part.
class StrikeKnock : public ws::Component {
    WS_COMPONENT(StrikeKnock)
  public:
    /// Speed (m/s) the blow gives what it strikes, away from the animal and a little up.
    float speed = 6.f;
    void onTriggerEnter(ws::Collider& other) override;
    /// The shove is given a physics step later, once the struck thing's own rule has let its
    /// body go.
    void fixedUpdate() override;

  private:
    struct Struck {
        ws::Ref<ws::Rigidbody> body;
        int steps = 0;  ///< physics steps still to wait
    };
    std::vector<Struck> struck_;
};

/// A loose city thing (a parked car, a crate, a bus shelter, a barrel) stands kinematic,
/// costing the physics nothing, until the animal (its body or a striking part) or something
/// flying touches it: then its body is handed to the simulation to be shoved about. On the
/// thing, beside its wrecking rule.
class LooseWhenTouched : public ws::Component {
    WS_COMPONENT(LooseWhenTouched)
  public:
    void onCollisionEnter(const ws::Collision& hit) override;
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void letGo(const ws::GameObject* other, const ws::Rigidbody* otherBody);
};

/// Which of the city's layers meet: a car in the brawler's hands passes through the
/// brawler. Acts when it wakes.
class RampageLayers : public ws::Component {
    WS_COMPONENT(RampageLayers)
  public:
    void awake() override;
};

/// Hands the main camera between the orbit camera and the chase camera: the chase camera
/// takes over while the camera button has turned it off the animal's back, and hands
/// back to the orbit camera once a full turn has brought it behind the animal again.
class RampageCameraChoice : public ws::Component {
    WS_COMPONENT(RampageCameraChoice)
  public:
    void update() override;
};

/// The camera-drag area of the display: while a finger (or the mouse) holds it the
/// manager's `touched` is set, and the manager knows which finger it is.
class CameraDragArea : public ws::Widget, public ws::PointerHandler {
    WS_COMPONENT(CameraDragArea)
  public:
    CameraDragArea() { raycastTarget = true; }
    ws::Ref<Manager> manager;

    void onPointerDown(const ws::PointerEvent& e) override;
    void onPointerUp(const ws::PointerEvent& e) override;
    /// Hidden while held (a car lifted): the drag ends.
    void onDisable() override;

  private:
    bool held_ = false;
};

/// Lifts and throws the car the brawler's clips reach for: part-way through the upper
/// body's "car pick" the car under the pick-up probe is taken into the hands (kept clear of
/// the animal's own body), and part-way through "car throw" it flies off ahead, spinning.
/// On the animal.
class CarCarry : public ws::Component {
    WS_COMPONENT(CarCarry)
  public:
    /// Where the carried car sits (between the hands, over the head).
    ws::Ref<ws::GameObject> carryPoint;
    /// The car probe (as the controls' own): origin offset, layer mask.
    ws::Vec3 offsetForPickup{0.f};
    uint32_t CarLayer = 0;
    /// The car's layer while it is carried and just after the throw.
    int carriedLayer = 0;
    int carLayer = 0;
    /// Throw speed ahead and up, m/s.
    float throwSpeed = 22.f;
    float throwLift = 7.f;
    /// The car held now.
    ws::Ref<ws::GameObject> car;

    /// The lift begins: the car under the probe is kept from the lifting hands' blow.
    void reserve();

    void update() override;
    void onDisable() override;

  private:
    ws::Rigidbody* probe() const;
    void take();
    void release(bool thrown);
    /// Game time at which the thrown car meets the animal's body again.
    double clearAt_ = -1.0;
    ws::Ref<ws::GameObject> thrown_;
    /// The thrown car until it has surely come down.
    double landedAt_ = -1.0;
    ws::Ref<ws::GameObject> landing_;
    /// The car reserved for the lift, until the hands take it or the reach ends.
    ws::Ref<ws::GameObject> reserved_;
    double reservedUntil_ = -1.0;
};

/// The display's side of the shown animal: the car and weapon buttons reach the animal the
/// placement showed through it (the hidden four never hear them), and it keeps the arm and
/// holster buttons to the animal's stance (the holster only while a weapon is out, the arm
/// button hidden then) and the punch button reading FIRE in the combat stance.
class ArmButtons : public ws::Component {
    WS_COMPONENT(ArmButtons)
    WS_OPERATIONS
  public:
    ws::Ref<ws::GameObject> arm, holster;
    ws::Ref<ws::Text> punchLabel;
    /// The shown animal's input; found once the placement has shown it.
    ws::Ref<MyThirdPersonUserControl> input;

    /// Passed on to the shown animal.
    void PickTheCar();
    void ThrowTheCar();
    void Arm(int weapon);

    void update() override;

  private:
    MyThirdPersonUserControl* shown();
};

namespace rampage_scene {

inline constexpr int kMissions = 10;
/// Physics layers of the city: what the animal stands on, the cars it can lift, the
/// animal's own colliders, the props and buildings, and a car in its hands.
inline constexpr int kStreetLayer = 8;
inline constexpr int kCarLayer = 13;
inline constexpr int kAnimalLayer = 14;
inline constexpr int kPropLayer = 15;
inline constexpr int kCarriedLayer = 16;
/// What the animal stands on and what keeps it crouched: the street, the props, the cars.
inline constexpr uint32_t kStandOn = (1u << kStreetLayer) | (1u << kPropLayer) | (1u << kCarLayer);

/// How each kind of city object is dressed, by the name of its root as the city's makers
/// give it. The scores are tuned so a mission's target (30 … 250) takes a few minutes of
/// wrecking and is reached from many objects: the whole city, each object struck once, is
/// worth several times the last target (buildings and cars carry most of it), and fences,
/// walls, lights, trees and crates score again at every contact.
struct CityKind {
    /// Every body stands kinematic as the level starts, costing nothing.
    enum class Body {
        Held,   ///< its wrecking rule lets it go at the first blow
        Loose,  ///< let go by any touch of the animal or of something flying, then shoved about
    };
    const char* root;  ///< the root's name
    const char* kind;  ///< what the mission's tally counts it under
    float score;       ///< per scoring contact (a building: its collapse; a car or barrel: once)
    float mass;        ///< kg
    Body body;
    bool gravity;  ///< pulled down from the start (trees and walls only once struck)
};
// clang-format off
inline constexpr CityKind kCityKinds[] = {
    // root              tally            score   mass      body                    gravity
    {"Building",         "building",      8.f,    40000.f,  CityKind::Body::Held,   true},
    {"Car",              "car",           4.f,    1100.f,   CityKind::Body::Loose,  true},
    {"Barrel",           "barrel",        2.5f,   60.f,     CityKind::Body::Loose,  true},
    {"Tree",             "tree",          1.5f,   250.f,    CityKind::Body::Held,   false},
    {"Wall",             "wall",          1.5f,   300.f,    CityKind::Body::Held,   false},
    {"Wood Fence",       "fence",         1.f,    40.f,     CityKind::Body::Held,   true},
    {"Metal Fence",      "fence",         1.f,    60.f,     CityKind::Body::Held,   true},
    {"Street Light",     "street_light",  0.5f,   120.f,    CityKind::Body::Held,   true},
    {"Box",              "box",           1.f,    30.f,     CityKind::Body::Loose,  true},
    {"Electricity Pole", "pole",          0.f,    300.f,    CityKind::Body::Held,   true},
    {"Gas Pipe",         "gas_pipe",      0.f,    400.f,    CityKind::Body::Held,   true},
    {"Bus Stop",         "bus_stop",      0.f,    350.f,    CityKind::Body::Loose,  true},
    {"Umbrella",         "umbrella",      0.f,    20.f,     CityKind::Body::Loose,  true},
};
// clang-format on

/// The city (city::makeCity) with every prop dressed, and its mission start markers.
struct City {
    ws::GameObject* root = nullptr;
    ws::GameObject* fire = nullptr;  ///< the fire template a blown barrel leaves
    std::array<ws::GameObject*, kMissions> starts{};
};
City addCity(ws::Scene& scene);
/// The city's sound player (its twenty clips, the rampage music playing) and the objects the
/// manager looks up: the fire holder tagged "fire" and the sound it restarts.
void addCitySounds(ws::Scene& scene, Manager& manager, const City& city);
/// The heads-up display's parts the animals' controls show, hide and press.
struct Hud {
    ws::GameObject* canvas = nullptr;
    ws::GameObject* controls = nullptr;  ///< every thumb control
    ws::GameObject* moveStick = nullptr;
    ws::GameObject* cameraArea = nullptr;  ///< the camera-drag areas
    ws::GameObject* jump = nullptr;
    ws::GameObject* kick = nullptr;
    ws::GameObject* punch = nullptr;
    ws::GameObject* crouch = nullptr;
    ws::GameObject* sprint = nullptr;
    ws::GameObject* pick = nullptr;  ///< PickTheCar, bound to the animal when it is placed
    ws::GameObject* throwCar = nullptr;
    ws::GameObject* arm = nullptr;      ///< Arm 1
    ws::GameObject* holster = nullptr;  ///< Arm 0
    ws::GameObject* healthBar = nullptr;
    ws::GameObject* animalName = nullptr;
};
/// The heads-up display (canvas "HUD") wired into the manager and the failure dialog.
Hud addHud(ws::Scene& scene, Manager& manager, GameDialogs& dialogs);

/// The five animals, all hidden, each ready to play, driven by the display's controls.
struct Animals {
    std::array<ws::GameObject*, 5> roots{};
    std::array<ws::GameObject*, 5> cameraTargets{};
    std::array<ws::GameObject*, 5> companions{};
};
Animals addAnimals(ws::Scene& scene, const Hud& hud, ws::GameObject& camera, const ws::Vec3& start);

}  // namespace rampage_scene

namespace scenes {
/// Build position 3, the animal choice: animal 0 turning on its stand, its name, play and back.
void buildAnimalSelection(ws::Scene& scene);
}  // namespace scenes
