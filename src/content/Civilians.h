#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// The city's people: low-poly men and women in everyday clothes who walk routes, run and
/// call for help when the animal comes near, and go limp under its blows.
namespace civilians {

/// Distinct looks per sex (skin, hair, clothes); any int picks one (it wraps).
inline constexpr int kLooks = 8;

/// A civilian standing at `at`, tagged "Male" or "Female", with its navigation agent,
/// animation controller (flag "Run" switches the walk to the flight), kinematic capsule
/// body, NavMeshMovement (no route yet: see giveRoute) and its limp-body template (the
/// same look with a ragdoll over the limbs "hips", "spine", "head", "arm_l", "forearm_l",
/// "arm_r", "forearm_r", "thigh_l", "shin_l", "thigh_r", "shin_r").
ws::GameObject& makeCivilian(ws::Scene& scene, bool female, int look, const ws::Vec3& at);

/// Gives `civilian` a route through `points` (walked in order, round and round): a route
/// object with the points as children and the marker its agent follows. The civilian
/// should stand at or near the first point. Returns the route object.
ws::GameObject& giveRoute(ws::Scene& scene, ws::GameObject& civilian, const std::vector<ws::Vec3>& points);

}  // namespace civilians
