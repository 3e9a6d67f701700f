#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ws {
class Camera;
class Scene;
}  // namespace ws

/// A hit zone of an animal that the hunter sees right now.
struct SeenZone {
    ws::Vec3 centre{0.f};  ///< world, metres
    float radius = 0.f;    ///< the zone's smallest half extent, metres
    float distance = 0.f;  ///< from the eye, metres
    bool head = false;
};

/// An animal as the hunter knows it: only what it saw, never where an unseen one went.
struct Quarry {
    ws::Ref<ws::GameObject> animal;
    bool predator = false;
    ws::Vec3 seenAt{0.f};        ///< the animal's position when last seen
    ws::Vec3 velocity{0.f};      ///< metres per game second, from successive sightings
    double sightedSince = -1.0;  ///< hunter's clock (real seconds) at the start of this sighting
    double lastSeen = -1.0;      ///< hunter's clock when last seen
    double lastSeenGameTime = 0.0;
    std::vector<SeenZone> zones;  ///< the zones in sight now (empty: out of sight)

    bool inSight() const { return !zones.empty(); }
    /// The zone to shoot at: the head when it is in sight and nearer than `headRange`, else
    /// the body, else whatever zone is in sight; null when none is.
    const SeenZone* aimZone(float headRange) const;
};

/// What the hunter sees through the view camera: live hunted animals ("Huntable" or
/// "Predator") with a "Head" or "Body" zone that lies inside the camera's view volume, in
/// the range the fog leaves visible, and that a ray from the eye reaches before any
/// terrain, scenery or other animal (the physics raycast the bullet's own layers see).
class HunterSight {
  public:
    /// Looks once. `now` is the hunter's clock in real seconds, `gameTime` the game clock.
    void look(ws::Scene& scene, const ws::Camera& eye, double now, double gameTime);
    /// Every animal seen at least once that is still alive, in the order first seen.
    std::vector<Quarry>& quarries() { return quarries_; }
    Quarry* find(const ws::GameObject* animal);
    /// Farthest the eye sees through the scene's fog (metres; the camera's far plane
    /// without fog).
    static float sightRange(const ws::Camera& eye);

  private:
    std::vector<Quarry> quarries_;
};
