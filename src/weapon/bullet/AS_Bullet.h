#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/scene/Collision.h"

namespace ws {
class Collider;
class Rigidbody;
}  // namespace ws
class AS_ActionPreset;
class AS_BulletHiter;

/// A bullet's flight. Switched off in the bullet template; switching it on launches the
/// bullet at its muzzle velocity. At each physics step it tests the stretch just flown for
/// hits, pushes and damages what it strikes, spawns impact effects, tells its bullet-camera
/// preset what it saw, and removes the bullet.
class AS_Bullet : public ws::Component {
    WS_COMPONENT(AS_Bullet)
    WS_OPERATIONS
  public:
    /// Impact effect template for objects without a hit zone (may be empty).
    ws::Ref<ws::GameObject> ParticleHit;
    /// Impact effects become children of what was hit.
    bool ParticleSticky = false;
    int Damage = 10;
    /// Operation sent with the damage (a float) to the struck object and its parents.
    std::string DamageMethodName = "ApplyDamage";
    /// Launch speed, metres per second.
    float MuzzleVelocity = 790.f;
    /// Game seconds after launch at which the bullet is removed.
    int LifeTime = 3;
    /// Push given to a struck body; also handed to zone damage.
    int HitForce = 3000;
    int HitCountMax = 10;
    bool DestroyWhenHit = true;
    /// Look-ahead during flight, metres.
    float RunningRaylength = 40.f;
    /// Length of the swept test at launch, metres.
    float FirstRaylength = 20.f;
    /// Look-ahead at launch, metres (segments of the arc for bullets with gravity).
    float DetectorLength = 2000.f;
    /// Tags the bullet passes through.
    std::vector<std::string> IgnoreTag{"Player"};
    /// Tags that finish the bullet.
    std::vector<std::string> DestroyerTag{"scene"};

    bool hited = false;
    bool firsthited = false;
    bool destroyed = false;
    /// This bullet's bullet-camera preset (empty without a director).
    ws::Ref<AS_ActionPreset> actionPreset;
    ws::Vec3 pointShoot{0.f};
    /// Layers of the swept test: every layer but 2, 4, 26, 27 and 29.
    static constexpr int ignoreWalkThru = -738197525;
    ws::Vec3 initialPosition{0.f};
    ws::Vec3 initialVelocity{0.f};
    ws::Vec3 initialDirection{0.f, 0.f, 1.f};
    /// Colliders struck so far (each is struck at most once).
    std::vector<ws::Ref<ws::Collider>> hittedList;
    /// Distance flown in the last physics step.
    float runningmMagnitude = 0.f;
    ws::Vec3 latestPosition{0.f};
    int hitcount = 0;
    bool targetdetected = false;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    /// Removes the bullet now (at the end of the frame), letting go of the bullet camera
    /// first so it is not removed with the bullet.
    void RemoveBullet();

  private:
    enum class Form { Launch, Flight };
    bool sweptTest(Form form);
    void straightLookAhead();
    void arcLookAhead();
    void flightLookAhead();
    /// A collider the look-aheads report: not ignored, not our own tag, with a hit zone.
    AS_BulletHiter* reportableZone(ws::Collider& c) const;
    void processHit(const ws::RayHit& hit, const ws::Vec3& direction, Form form);
    void removeAfter(double seconds);
    bool tagIn(const std::vector<std::string>& tags, const std::string& tag) const;
    ws::Rigidbody* body() const;
};
