#pragma once
#include "platform/core/Math.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// The street block's props, low-poly and in the game's palette. Each maker returns the
/// root object placed at `at` (on the ground, turned `yawDegrees` about the vertical) with
/// its model and collider set up; the scene adds bodies, layers, tags and behaviour.
namespace street {

/// A parked car a brawler can lift (about 4.2 x 1.5 x 1.9 m); `tint` picks its paint (0…5).
/// A BoxCollider on the root, the model as children.
ws::GameObject& makeCar(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, int tint);
/// A brick or concrete wall piece `length` metres long, 3 m high, 0.4 m thick.
ws::GameObject& makeWall(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length);
/// A street lamp pole, 6 m.
ws::GameObject& makeLampPole(ws::Scene& scene, const ws::Vec3& at, float yawDegrees);
/// A training dummy of human size with named limbs ("hips", "spine", "head", "arm_l",
/// "forearm_l", "arm_r", "forearm_r", "thigh_l", "shin_l", "thigh_r", "shin_r") that a
/// ragdoll can take over.
ws::GameObject& makeDummy(ws::Scene& scene, const ws::Vec3& at, float yawDegrees);
/// The ground of the block: road with lane marks, kerbs, pavements, and building fronts
/// closing the block on both sides, about `length` metres along +Z from `origin`.
/// Across it (x from `origin`): the road to ±7 m (two lanes each way), kerbs and pavements
/// to ±12 m, building fronts beyond; a row of buildings
/// closes each end 15 m past the block. Objects under "Street Block": "Street Ground" (a
/// BoxCollider whose top is the street, reaching past the ends), "Street Buildings Left" /
/// "Street Buildings Right" and "Street End Wall Near" / "Street End Wall Far" (BoxColliders
/// in the buildings), and the merged renderers of the road, pavements and fronts.
void makeBlock(ws::Scene& scene, const ws::Vec3& origin, float length);
/// Half the width of the road of makeBlock, metres (the kerbs start here).
inline constexpr float kRoadHalfWidth = 7.f;
/// Where the building fronts of makeBlock stand, metres either side of the middle.
inline constexpr float kBuildingFront = 12.f;

}  // namespace street
