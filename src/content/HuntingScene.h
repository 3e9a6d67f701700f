#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Slider.h"

namespace ws {
class GameObject;
class Scene;
class TerrainData;
}  // namespace ws
class Game_Controller;
class GunHanddle;
class GamePlay_UI_Handler;
class Timer;

/// The hunting ground, "GamePlay_Hunting": a valley seen from a rise, dressed as Forest,
/// Snow or Desert by the environment switcher; the level clock, the level controller with
/// the level tables, the display with its whole heads-up display, the fifteen animal
/// templates and their spawn spots, and the sniper with six rifles.
void buildHuntingScene(ws::Scene& scene);

/// The scope controls of the hunting ground. The rifle shows its scope picture when its
/// zoom slider leaves 0, so the SCOPE button steps the slider: one zoom level per press,
/// back to the open view after the last. The slider's own thumb follows a finger or the
/// mouse held on it (the top is the strongest zoom). On the slider object.
class ScopeControls : public ws::Component, public ws::PointerHandler {
    WS_COMPONENT(ScopeControls)
    WS_OPERATIONS
  public:
    ws::Ref<ws::Slider> slider;
    /// The rifle holder whose current rifle is told of a step.
    ws::Ref<GunHanddle> guns;

    /// The next zoom level, or the open view after the last one.
    void StepScope();

    void onPointerDown(const ws::PointerEvent& e) override;
    void onPointerUp(const ws::PointerEvent& e) override;
    void update() override;

  private:
    /// The pointer holding the thumb, and whether one does.
    int pointer_ = 0;
    bool held_ = false;
    void follow(float canvasY);
};

namespace hunting_scene {

inline constexpr int kLevels = 45;
/// The layer of the rifle models in view: only the rifle's own camera draws it (the view
/// camera would see the rifle a hand's width from its lens, huge through the scope).
inline constexpr int kFirstPersonLayer = 12;

/// The level tables: time limit (seconds), spawn calls and kill target per level index.
const std::array<float, kLevels>& timeLimits();
const std::array<int, kLevels>& spawnCalls();
const std::array<int, kLevels>& killTargets();

/// The ground: 400 m square centred on the origin; the player's rise lies to the south and
/// looks north over the valley, with the pond at its lowest point and a ridge beyond.
inline constexpr float kSide = 400.f;
/// The shape of the land the terrain's height grid samples, and the ground as built (the
/// grid's surface, which things stand on).
float landform(float x, float z);
float groundHeight(float x, float z);
/// The terrain's height grid.
std::shared_ptr<const ws::TerrainData> terrainData();
/// The pond: centre (x, z), radius and the water's height.
inline const ws::Vec2 kPond{18.f, -22.f};
inline constexpr float kPondRadius = 17.f;
float waterHeight();

/// Where the player may start (feet, on the ground) and the way it faces (degrees of yaw).
const std::vector<ws::Vec3>& playerStarts();
inline constexpr float kPlayerYaw = 0.f;
/// The view's pitch at the start (degrees, below 0 looks down): over the valley.
inline constexpr float kStartPitch = -11.f;
/// The spawn spots (on the ground, in the open or at the edge of a wood).
const std::vector<ws::Vec3>& spawnSpots();
/// The trees and bushes: kind, foot, size factor and yaw.
struct Plant {
    enum Kind { Conifer, Broadleaf, Bush } kind;
    ws::Vec3 at;
    float scale;
    float yaw;
};
const std::vector<Plant>& plants();
/// The ground the trees and bushes cover (x, z, radius of the crown): nothing spawns there.
struct Cover {
    ws::Vec2 at;
    float radius;
};
const std::vector<Cover>& cover();

/// Builders of the scene's parts (in the order the scene makes them).
ws::GameObject& addGround(ws::Scene& scene, Game_Controller& environment);
void addScenery(ws::Scene& scene, Game_Controller& environment);
/// The heads-up display (canvas "HUD"), wired into the display, the clock and the lens.
ws::GameObject& addHud(ws::Scene& scene, GamePlay_UI_Handler& display, Timer& clock, Game_Controller& environment);
/// The sniper ("Player") at `feet` with the rifles "Rifle0" … "Rifle5" (only the chosen one
/// shown) and their models for the bullet camera, both sets of controls, and the fire,
/// reload and scope buttons on the HUD.
ws::GameObject& addSniper(ws::Scene& scene, ws::GameObject& hud, const ws::Vec3& feet);
/// The rifles in the scene.
int rifleCount();

}  // namespace hunting_scene
