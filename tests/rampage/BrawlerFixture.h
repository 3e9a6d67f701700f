#pragma once
#include <map>
#include <string>

#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/graphics/Camera.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/MyThirdPersonCharacter.h"
#include "rampage/MyThirdPersonUserControl.h"
#include "rampage/UIControlsHandler.h"
#include "rampage/WeaponController.h"
#include "support/HeadlessWorld.h"
#include "support/PlayerInput.h"

/// Layers of the street test block.
namespace brawler_layers {
inline constexpr int Ground = 0;
inline constexpr int Animal = 8;
inline constexpr int Car = 9;
inline constexpr int Wall = 10;
inline constexpr int Overhead = 11;
}  // namespace brawler_layers

/// Counts the "Fire" calls its weapon gets (the launcher's operation).
class FireCounter : public ws::Component {
    WS_COMPONENT(FireCounter)
    WS_OPERATIONS
  public:
    int shots = 0;
    void Fire() { ++shots; }
};

/// Counts the trigger entries into what it sits on (a wall, a dummy), by the entering
/// collider's object name.
class HitCounter : public ws::Component {
    WS_COMPONENT(HitCounter)
  public:
    std::map<std::string, int> entries;
    void onTriggerEnter(ws::Collider& other) override;
};

/// The content's upper-body layer stand-in: the car clips of layer 1 start with the base
/// layer's lift and throw, as the animal's controller asset chains them.
class CarLayerStandIn : public ws::Component {
    WS_COMPONENT(CarLayerStandIn)
  public:
    void update() override;
};

/// A headless street block with one brawler on it, its touch layout and its HUD:
/// a ground, a dynamic capsule body driven by a small animator controller with the
/// brawler's states and parameters (walk and run clips carry root motion), a car on the
/// car layer, a wall, a main camera, and the on-screen stick and buttons of the game.
/// Everything the player does goes in as fingers on those controls.
struct BrawlerFixture : HeadlessWorld {
    ws::InputSystem* input = nullptr;
    ws::GameObject* animal = nullptr;
    ws::GameObject* camera = nullptr;
    ws::GameObject* hud = nullptr;
    MyThirdPersonCharacter* character = nullptr;
    MyThirdPersonUserControl* control = nullptr;
    WeaponController* weapons = nullptr;
    UIControlsHandler* controls = nullptr;
    ws::AnimationController* anim = nullptr;
    ws::Rigidbody* body = nullptr;
    ws::CapsuleCollider* capsule = nullptr;
    PlayerInput hands;

    /// walk and run: metres per second of the clips' own motion at "Forward" 0.5 and 1.
    static constexpr float kWalkSpeed = 2.f;
    static constexpr float kRunSpeed = 6.f;

    /// Game seconds of each frame the fixture runs (the physics step is 0.02 s).
    double frameSeconds = 0.02;

    explicit BrawlerFixture(bool withCamera = true);
    ~BrawlerFixture();

    void frames(int n) { HeadlessWorld::frames(n, frameSeconds); }

    // --- the player's fingers --------------------------------------------------------
    /// Puts a finger on the move stick and pushes it fully along `dir` (x right, y up);
    /// a zero `dir` lifts it.
    void stick(ws::Vec2 dir);
    /// Holds the on-screen button `name` (the object's name) with a finger of its own.
    void hold(const std::string& name);
    void release(const std::string& name);
    /// A tap on an on-screen button: down for a frame, then up.
    void tap(const std::string& name);
    /// A tap on a UI button of the HUD (car pick-up, throw, gun, transform).
    bool press(const std::string& name) { return hands.press(name, PlayerInput::Hand::Finger); }

    // --- the block ---------------------------------------------------------------------
    ws::GameObject& box(const char* name, const ws::Vec3& at, const ws::Vec3& size, int layer);
    ws::GameObject& hudObject(const std::string& name);
    /// Live copies (not templates) whose name starts with `name`.
    int copies(const std::string& name) const;
    void turnCamera(float yawDegrees);
    /// Runs frames until `pred` holds (true) or `limit` frames ran (false).
    template <class F>
    bool until(F pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }

  private:
    ws::Vec2 centre(const std::string& name);
    std::map<std::string, int> fingers_;
    int nextFinger_ = 1;
    bool stickDown_ = false;
};
