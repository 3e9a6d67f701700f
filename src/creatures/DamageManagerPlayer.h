#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

/// Which rotation the death effect of a DamageManagerPlayer is placed with.
enum class EffectRotations { Effect = 0, Self = 1 };

/// Integer-points health of a controllable character hurt by projectiles and explosions
/// (the playable animals). On death it spawns an effect and removes or hides its object,
/// or hands the death to the character's own controller.
class DamageManagerPlayer : public ws::Component {
    WS_COMPONENT(DamageManagerPlayer)
    WS_OPERATIONS
  public:
    /// Points bar (may be empty).
    ws::Ref<ws::Image> HealthBar;
    /// Hit sounds (clip names); one is picked at random per hit.
    std::vector<std::string> HitSound;
    /// Death effect template (may be empty).
    ws::Ref<ws::GameObject> Effect;
    EffectRotations UseRotationOf = EffectRotations::Effect;
    int HP = 100;
    /// Points left (set to HP when first active); may go below 0.
    int hp = 0;
    /// On death with an effect: remove the object (else only hide it).
    bool CanDestroy = false;

    void ApplyDamage(int amount);
    void Dead();

    void onEnable() override;
    void start() override;

  private:
    void drawBar();
};
