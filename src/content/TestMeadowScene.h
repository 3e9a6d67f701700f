#pragma once
#include <string>

#include "content/AnimalKind.h"
#include "platform/core/Math.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// A small meadow for trying the animals out headless: rolling ground with rocks and a
/// log, a herd of five shy deer grazing ahead of the player (the first leads), a lone
/// wolf that hunts deer, an aggressive bear that also hunts the player, and the player
/// with a camera, a character controller and health. Not in the build list; tests and
/// tools build it.
void buildTestMeadow(ws::Scene& scene);

/// The pieces of the meadow, for tests that set up their own encounters.
namespace meadow {
/// The ground (named "Terrain", 120 m square centred on the origin) and the obstacles.
ws::GameObject& addGround(ws::Scene& scene);
/// A shy grazing deer of the herd; `leads` makes it the herd's leader.
ws::GameObject& addDeer(ws::Scene& scene, const std::string& name, const ws::Vec3& at, bool leads);
/// A predator that hunts animals of `predatorSize`; `aggressive` also strikes back.
ws::GameObject& addPredator(ws::Scene& scene, AnimalKind kind, const std::string& name, const ws::Vec3& at,
                            int predatorSize, bool aggressive);
/// The player: tag "Player", a character controller, health and the main camera at eye
/// height, facing `yawDegrees`.
ws::GameObject& addPlayer(ws::Scene& scene, const ws::Vec3& at, float yawDegrees);
/// The corpse template of a kind (made on first use).
ws::GameObject& corpse(ws::Scene& scene, AnimalKind kind);
}  // namespace meadow
