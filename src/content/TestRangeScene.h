#pragma once
#include "platform/core/Math.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// A shooting range for the sniper, headless: flat ground, the player with the rifle and
/// its cameras, two standing targets with head and body zones at 30 m and 100 m, a wall,
/// the bullet hub and the action-camera director, and the heads-up display the shot uses.
/// Not in the build list; tests and tools build it into a scene before opening it.
void buildTestRange(ws::Scene& scene);

/// The pieces of the range and where they stand.
namespace testrange {
/// Target positions (feet) and the heights of their zones above the feet.
inline const ws::Vec3 kNearTarget{-3.f, 0.f, 30.f};
inline const ws::Vec3 kFarTarget{6.f, 0.f, 100.f};
inline constexpr float kBodyHeight = 1.2f;
inline constexpr float kHeadHeight = 2.05f;
/// The wall tagged "scene", off to the right.
inline const ws::Vec3 kWall{16.f, 0.f, 45.f};
/// The player stands here (feet), facing +Z; the eye is kEyeHeight above.
inline const ws::Vec3 kPlayerStart{0.f, 0.f, 0.f};
inline constexpr float kEyeHeight = 1.65f;

/// Ground named "Terrain": 300 m square, flat at height 0.
ws::GameObject& addGround(ws::Scene& scene);
/// A standing target named `name` with a "Body" and a "Head" zone and hunted-animal health.
ws::GameObject& addTarget(ws::Scene& scene, const char* name, const ws::Vec3& feet);
/// The wall named "Wall", tagged "scene".
ws::GameObject& addWall(ws::Scene& scene);
/// The heads-up display (canvas "HUD"); the displays' components sit on "GameController"
/// (hunting) and "SurvivalController" (survival).
ws::GameObject& addHud(ws::Scene& scene);
/// The sniper named "Player" with view, rifle ("Rifle"), bullet camera and the six bullet
/// templates, wired to the widgets of `hud`.
ws::GameObject& addSniper(ws::Scene& scene, ws::GameObject& hud);
/// The child of `root` at `path` ("a/b"); the range's builders use it while the scene is not
/// yet open (searches by name find only active objects).
ws::GameObject& part(ws::GameObject& root, const char* path);
/// The bullet hub ("BulletHub", with the TimeManager) and the director ("ActionCamera").
void addShotDirector(ws::Scene& scene);
}  // namespace testrange
