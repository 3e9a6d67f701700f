#pragma once
#include <string>

#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

/// Health of the sniper (tag "Player") and of enemy targets (tag "Enemy"): a value and a
/// bar, hit and death sounds. An enemy's death puts its death template in its place; the
/// player's death fails the level, pauses the game, leaves the view camera where it was and
/// removes the player.
class DamageCharacter : public ws::Component {
    WS_COMPONENT(DamageCharacter)
    WS_OPERATIONS
  public:
    float TotalHealth = 100.f;
    /// Health left (set to TotalHealth when first active); may go below 0.
    float currentHealth = 0.f;
    /// Copied in place of the object when it dies (may be empty).
    ws::Ref<ws::GameObject> DeathObject;
    /// The health bar (required); its parent object is the bar's container.
    ws::Ref<ws::Image> HealthBar;
    /// Clip names.
    std::string hitsound, deadSound;
    /// Plays both clips (required).
    ws::Ref<ws::AudioSource> audioSource;
    /// The player's death has run; no further death runs.
    bool PlayerDied = false;

    /// The standard hit (animal attacks, contact hurters, the rifle's damage message).
    void ApplyDamage(float amount);
    /// The variant hit: the hit sound whatever the tag, and the "Hit" reaction of lions.
    void Damage(float amount);
    void Death();
    /// Reports a lost level to the display of the current mode, nothing else.
    void Fail();

    void start() override;

  private:
    bool hasParts() const;
    void showBar(bool on);
    void takeHealth(float amount);
    ws::Task Cam();
    ws::Task Destroy();
};
