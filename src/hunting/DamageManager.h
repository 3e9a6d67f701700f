#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "state/HitZoneHealth.h"

/// Health of a hunted animal. Its death counts the level's kill, asks the display to test
/// the win, puts a dead body in its place and moves the rifle to its next bullet template.
class DamageManager : public HitZoneHealth {
    WS_COMPONENT(DamageManager)
    WS_OPERATIONS
  public:
    /// Dead-body templates: variant i is placed for a death of variant i.
    std::vector<ws::Ref<ws::GameObject>> deadbody;
    /// Not used by this component.
    std::vector<std::string> hitsound;
    int hp = 100;
    /// Points reported to a score keeper on death.
    int Score = 10;
    /// Distance of the last damaging shot, metres.
    float distancedamage = 0.f;
    /// Animals killed in the current hunting level.
    static inline int KilledAnimal = 0;
    /// The kill has been counted.
    bool isDead = false;

    /// Damage without a hit kind (the push is not used).
    void ApplyDamage(int damage, ws::Vec3 push, float distance);
    /// Damage from a hit zone; hit kind 2 is a head hit, 0 a body hit.
    void ApplyDamage(int damage, ws::Vec3 push, float distance, int hitKind) override;
    void Dead(int variant);
    /// Reports the kill to the scene's score keeper, if it has one: five times Score for a
    /// head kill (variant 2), else Score, with the shot's distance.
    void AfterDead(int variant);
    /// Gives `target` the pose of `source`, then each namesake child the pose of its
    /// namesake, all the way down.
    static void CopyTransformsRecurse(const ws::Transform& source, ws::GameObject& target);

    void start() override;
    void update() override;

  private:
    /// The kill has been reported to the score keeper.
    bool scored_ = false;
};
