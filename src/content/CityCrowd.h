#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsLayers.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// The city's people: civilians walking loops along the pavements of city::makeCity, round
/// one block or round two neighbours over the zebra crossings between them.
namespace city {

/// Metres from a block's middle to the walking line along its pavements (the buildings
/// stand 14 m out, the kerb 18 m).
inline constexpr float kWalkLine = 16.f;
/// The people's layer: the ignore-raycast layer (no ray of the city needs to see people,
/// and every ray then skips the capsules it passes); while the city is open
/// it meets neither the props nor the cars (see CrowdStart).
inline constexpr int kCrowdLayer = ws::kIgnoreRaycastLayer;

/// Every loop the crowd walks, as the route points in walking order (a loop: the last
/// point leads back to the first). Round one block: 12 points; round two: 22.
std::vector<std::vector<ws::Vec3>> civilianLoops();

/// `count` civilians (men and women in turn, looks and starting places from `seed`) on
/// the loops, spread so every street has some, each with a route object, its agent's
/// marker, its limp-body template and its footing on the walkway's
/// height; the walkways they walk on (addWalkways), and the piece that clears the crowd's
/// shared alarm as the scene starts. Call after makeCity (and after the props get bodies).
void addCivilians(ws::Scene& scene, int count = 50, int seed = 15);

/// Arms a playable animal against the crowd: its kick's foot throws people forward and up
/// hardest, its hands (lifting a car) a little less, its body bowls them over as it walks
/// into them. On the striking parts' own objects (their triggers) and on the animal.
void strikeCivilians(ws::GameObject& animal, ws::GameObject& kick, ws::GameObject& hands);
/// The ground punch's shock throws the people it reaches straight up.
void shockCivilians(ws::GameObject& shock);

}  // namespace city

/// Clears the civilians' shared alarm (NavMeshMovement::Range and the call for help) when
/// its scene starts: a scene closed while people were fleeing must not leave the next one
/// believing they still are. While its scene is open, people pass through the city's props
/// and cars (they walk round them while they stand; once knocked loose, a walker's capsule,
/// which nothing stops, would shove a fallen lamp post or a car along the pavement).
class CrowdStart : public ws::Component {
    WS_COMPONENT(CrowdStart)
  public:
    void awake() override;
    void onDestroy() override;
};
