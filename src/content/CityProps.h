#pragma once
#include "platform/core/Math.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// The rampage city's props and buildings, low-poly in the street block's palette. Each maker
/// returns the root object placed at `at` (on the ground, turned `yawDegrees` about the
/// vertical; its forward is +z) with its model as children and a collider of its size on the
/// root; the scene adds bodies, layers, tags and behaviour. Every prop is its own object so it
/// can be pushed over or swapped; only the ground, roads and backdrop are merged.
namespace city {

/// The city's buildings: a two-storey corner shop (about 8 m), a brick block of flats
/// (about 16 m) and a glass-banded office tower (about 26 m).
enum class BuildingKind { Shop, Apartment, Office };
inline constexpr int kBuildingKinds = 3;

/// Footprint (x by z) and height of a building of `kind`, metres.
ws::Vec3 buildingSize(BuildingKind kind);
/// An intact building standing on its footprint centred at `at`, its front (door, shop
/// windows) towards +z; `seed` varies its colours. A BoxCollider of buildingSize(kind) on the
/// root "Building", the model under "Building Look". Toppling it as a whole is how it falls.
ws::GameObject& makeBuilding(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, BuildingKind kind, int seed);
/// The heap a collapsed building of `kind` leaves: broken slabs, wall chunks and bent beams
/// on the same footprint in the same colours, about 3 m high. Root "Rubble" with a
/// BoxCollider of the heap; meant to be shown where the building stood once it has come down.
ws::GameObject& makeRubble(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, BuildingKind kind, int seed);

/// A burnt-out car shell of the parked car's size (about 4.2 x 1.5 x 1.9 m): charred body,
/// no glass, bare rims. Swapped in where a car has exploded. Root "Car Wreck", BoxCollider;
/// under `parent` when given (a stored template's root makes it part of the template).
ws::GameObject& makeCarWreck(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, ws::GameObject* parent = nullptr);
/// A street tree on a grate: a trunk under two or three merged crowns; `variant` (0…2) picks
/// its size and green. Root "Tree", a CapsuleCollider round the trunk up to the crown's top.
ws::GameObject& makeTree(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, int variant);
/// A wooden picket fence `length` metres along x, 1.2 m high. Root "Wood Fence", BoxCollider.
ws::GameObject& makeWoodFence(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length);
/// A dark-green metal railing `length` metres along x, 1.3 m high. Root "Metal Fence".
ws::GameObject& makeMetalFence(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length);
/// A double-headed street light, 7 m, its arms across x. Root "Street Light", CapsuleCollider.
ws::GameObject& makeStreetLight(ws::Scene& scene, const ws::Vec3& at, float yawDegrees);
/// A wooden electricity pole, 8 m, with a crossarm and insulators. Root "Electricity Pole".
ws::GameObject& makeElectricityPole(ws::Scene& scene, const ws::Vec3& at, float yawDegrees);
/// An oil drum, 0.6 m across and 0.9 m high; `tint` (0…2) red, blue or yellow. Root "Barrel".
ws::GameObject& makeBarrel(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, int tint);
/// A wooden crate `size` metres on a side (0.6…1.4). Root "Box", BoxCollider.
ws::GameObject& makeBox(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float size);
/// A bus shelter 3.6 m long (along x), 2.7 m high, 1.6 m deep, open towards +z, with a bench
/// and a blue stop sign. Root "Bus Stop", BoxCollider.
ws::GameObject& makeBusStop(ws::Scene& scene, const ws::Vec3& at, float yawDegrees);
/// A café parasol, 2.6 m across and 2.5 m high, over a round table and two chairs; `tint`
/// (0…3) its cloth. Root "Umbrella", BoxCollider of the canopy's width.
ws::GameObject& makeUmbrella(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, int tint);
/// A yellow gas main `length` metres along x on concrete saddles, about 1 m up, with
/// flanges and a valve wheel on top (1.35 m). Root "Gas Pipe", BoxCollider.
ws::GameObject& makeGasPipe(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length);
/// A low garden wall of rough stone `length` metres along x, 1.4 m high, 0.5 m thick. Root
/// "Wall", BoxCollider. (The brick wall of the street block, street::makeWall, is the tall one.)
ws::GameObject& makeGardenWall(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length);

/// The city's plan: streets on a grid of lines at ±kStreetLine and ±3·kStreetLine along x and
/// z, each road kRoadHalfWidth either side of its line with pavements to kPavementHalfWidth;
/// nine blocks between them (buildings, a park, a café square, a works yard), closed beyond
/// the outer streets by a backdrop row with colliders. The ground's top is y = 0, pavements
/// stand kPavementHeight proud of it.
inline constexpr float kStreetLine = 25.f;
inline constexpr float kRoadHalfWidth = 7.f;
inline constexpr float kPavementHalfWidth = 11.f;
inline constexpr float kPavementHeight = 0.14f;
/// Half the size of the playable city (its edge collider's inner face), metres.
inline constexpr float kCityHalfSize = 86.f;
inline constexpr int kMissionStarts = 10;

/// Builds the city under a root "City": "City Ground" (a BoxCollider whose top is y = 0),
/// merged renderers for the roads, pavements, parks and backdrop, "City Edge" colliders, the
/// props and buildings as separate objects under "City Props" and "City Buildings", parked
/// cars under "City Cars" (street::makeCar), and the ten empty markers "Mission Start 0" …
/// "Mission Start 9" on the roads, spread over the city, each facing along its street.
ws::GameObject& makeCity(ws::Scene& scene);

}  // namespace city
