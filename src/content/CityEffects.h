#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// The rampage city's fire, smoke and dust: the templates the destructible family copies at
/// a struck object's position and rotation (its base on the ground, its forward +z). Made of
/// the engine's particles (soft discs: warm flames, dark smoke, soft grey dust) and a few
/// low-poly pieces; every burst dies down on its own, so nothing grows while a wreck stays.
namespace city_fx {

/// "GasCyclinder": what a struck oil drum becomes. A white-hot flash, a fireball, sparks and
/// torn drum plates flying, a puff of black smoke, and the blackened, burst drum left
/// standing on a scorch mark for good (the flying plates go after a few seconds).
ws::GameObject& makeGasCylinderTemplate(ws::Scene& scene);
/// "fire": flames licking out of the burst drum and smoke rising from them for 8 s, dying
/// down just before the drum's owner removes it.
ws::GameObject& makeFireTemplate(ws::Scene& scene);
/// "CarExpolosion": a car blowing up. A flash, a fireball over the whole body, sparks,
/// black chunks and a door, a wheel and the bonnet thrown off, a column of smoke and big
/// flames for the first seconds; then it settles into a small fire on the bonnet and a thin
/// smoke that can stay on the wreck for the rest of the mission (a handful of particles).
ws::GameObject& makeCarExplosionTemplate(ws::Scene& scene);
/// "BuildingExplosionEffect": a building coming down. A rolling cloud of dust out of its
/// foot, a plume up its walls and chunks of wall thrown out; sized to the building it
/// appears at (its footprint and height), and faded out within the 3 s it is shown.
ws::GameObject& makeBuildingExplosionTemplate(ws::Scene& scene);

}  // namespace city_fx

/// A piece thrown off by a blast (a drum plate, a car door, a chunk of wall): it flies from
/// where it starts with `velocity` (in its effect's axes) under gravity, tumbling, bounces
/// once and lies where it lands, on the ground its effect stands on. After `shrinkAfter`
/// seconds (0: never) it shrinks away; a RemoveAfter on it takes it out of the scene.
class FlyingPiece : public ws::Component {
    WS_COMPONENT(FlyingPiece)
  public:
    ws::Vec3 velocity{0.f};
    ws::Vec3 spinDegrees{0.f};  ///< degrees per second about its own axes
    float gravity = 1.f;        ///< multiple of the engine's gravity
    float restHeight = 0.1f;    ///< how far above its effect's ground it comes to lie
    float shrinkAfter = 0.f;

    void start() override;
    void update() override;

  private:
    ws::Vec3 worldVelocity_{0.f};
    ws::Vec3 startScale_{1.f};
    float groundY_ = 0.f;
    float age_ = 0.f;
    bool bounced_ = false;
    bool landed_ = false;
};

/// On the collapse's dust: when it appears it finds the building it stands at (the
/// nearest `Building` within a few metres) and fits its dust, plume and chunks to that
/// building's footprint and height (its box collider, else what is drawn of it), then starts
/// them. Without a building it keeps the
/// size it was made for, `reference`.
class BuildingDustFit : public ws::Component {
    WS_COMPONENT(BuildingDustFit)
  public:
    /// Footprint x, height, footprint z the effect's emitters were made for, metres.
    ws::Vec3 reference{12.5f, 16.f, 12.f};
    /// The size it fitted itself to (the reference when no building was found).
    ws::Vec3 fitted{0.f};

    void awake() override;
};
