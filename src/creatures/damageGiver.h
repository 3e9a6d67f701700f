#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// A contact hurter on a trigger volume (thorns, fire, an animal's strike zone): the
/// player walking in loses health and the blood overlay flashes for a second.
class damageGiver : public ws::Component {
    WS_COMPONENT(damageGiver)
    WS_OPERATIONS
  public:
    /// Not read by this component.
    int DamageToGive = 0;
    /// The blood overlay of the display on the "GameController" object (found when first active).
    ws::Ref<ws::GameObject> DamageImage;
    /// Not read by this component.
    ws::Ref<ws::GameObject> HitFx;
    /// Health taken from the player per contact.
    int DamageHealth = 10;

    void HideImage();

    void start() override;
    void onTriggerEnter(ws::Collider& other) override;
    void onDestroy() override;
};
