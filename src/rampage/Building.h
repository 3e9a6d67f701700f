#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweener.h"

/// A building the animal head-butts: each blow of a "Head" collider shakes it for a second;
/// the third one brings it down. Then it shakes for good, its body is let go and its solid
/// mesh taken away, so it sinks into the street in a burst of dust and adds `Score`,
/// leaving its rubble where it stood.
/// A collapsed building never falls without end: once it has sunk its own height below
/// where it stood (out of sight under the street) it is removed, and one that comes to
/// rest on something before that stops shaking and stays as rubble (a later blow shakes
/// the rubble for a second again).
class Building : public ws::Component {
    WS_COMPONENT(Building)
    WS_OPERATIONS
  public:
    float Score = 3.5f;
    /// "Head" contacts so far, for the whole run.
    int AttackingHit = 0;
    /// Template of the dust and debris burst of the collapse (shown for 3 s).
    ws::Ref<ws::GameObject> BuildingExplosionEffect;
    /// The heap it leaves, standing hidden where the building stands; shown as it comes
    /// down (optional).
    ws::Ref<ws::GameObject> Rubble;
    /// The shake: degrees each way about the building's own axes, and seconds of one
    /// back-and-forth.
    ws::Vec3 shakeDegrees{1.2f, 0.f, 1.2f};
    float shakeSeconds = 0.24f;
    /// Seconds between looks at a collapsed building, and how long it may take to sink out
    /// of sight before it is taken as resting where it is.
    float sinkCheckSeconds = 0.25f;
    float restAfterSeconds = 20.f;

    void onCollisionEnter(const ws::Collision& contact) override;
    /// A striking trigger coming in (a ground punch's shock) counts as a contact.
    void onTriggerEnter(ws::Collider& other) override;
    /// Ends the one-second shake of a blow.
    void OFFRotation();
    bool collapsed() const { return collapsed_; }
    bool shaking() const { return shake_ != 0; }

  private:
    void struck(const ws::GameObject* other);
    void shakeOn();
    void collapse();
    /// Removes a collapsed building that has sunk out of sight; settles one that rests.
    void sinkCheck();
    ws::Tweener::TweenId shake_ = 0;
    bool collapsed_ = false;
    /// Collapsed and not yet gone or lying still.
    bool goingDown_ = false;
    float standingY_ = 0.f;
    float height_ = 0.f;
    float sinkingFor_ = 0.f;
};
