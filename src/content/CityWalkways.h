#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// The ground the city's people walk on, for the navigation mesh only: nothing of it is
/// drawn and nothing collides with it (the city's own pavement slabs and ground carry what
/// falls, the limp bodies of knocked-down civilians among it).
namespace city {

/// The layer of the walkways, which nothing meets.
inline constexpr int kWalkwayLayer = 20;
/// The layer of the walkways' obstacles, which nothing meets (a lamp post's copy stays
/// when the post is knocked away).
inline constexpr int kWalkwayObstacleLayer = 22;

/// Height of a zebra crossing: the road's.
inline constexpr float kCrossingHeight = 0.f;
/// The walkway is baked from a surface this far above what is drawn, so the baker tells it
/// from the solid pavement slab or ground under it (whose top it would otherwise share, and
/// lose to the solid's inside). People stand at the drawn height (walkwayHeight).
inline constexpr float kBakeLift = 0.05f;

/// Adds "City Walkways" (once; a second call returns the first): one mesh collider over
/// every block's pavement, the pavement ring before the backdrop and every zebra crossing,
/// kBakeLift above the height they are drawn; and, as solid blocks on a layer of their own, a copy of
/// the collider of every building and street prop of city::makeCity standing at that
/// moment (a person's width narrower than the walker the mesh is baked for; a parasol by
/// its table, a shelter by its back), so the mesh baked from it keeps people out of
/// buildings and round lamp posts, fences and bus shelters even once those have bodies of
/// their own. Call after makeCity.
ws::GameObject& addWalkways(ws::Scene& scene);

/// Every walkway rectangle as (x0, z0, x1, z1, drawn height), pavements first, then crossings.
struct WalkwayPatch {
    float x0, z0, x1, z1, y;
};
std::vector<WalkwayPatch> walkwayPatches();
/// The walkway's height at (x, z): the pavement's on a block or the outer ring, else the
/// crossing's.
float walkwayHeight(float x, float z);

}  // namespace city

/// On a civilian whose agent leaves its object to its owner (updatePosition off): after
/// each frame's navigation it stands the object where the agent walks, at the walkway's
/// height. Cheaper than the engine's ground ray for each of fifty people every frame, and
/// exact on walkways that are flat by make.
class WalkwayFooting : public ws::Component {
    WS_COMPONENT(WalkwayFooting)
  public:
    void lateUpdate() override;
};

/// On "City Walkways": takes the walkways' and their obstacles' layers out of every contact.
/// Acts when it wakes.
class WalkwayLayer : public ws::Component {
    WS_COMPONENT(WalkwayLayer)
  public:
    void awake() override;
};
