#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A car of the street: a blow of the animal's head turns it into its burnt wreck with the
/// explosion attached, scores once and hides the car. The body only nudges it.
class Cars : public ws::Component {
    WS_COMPONENT(Cars)
  public:
    float score = 1.f;
    /// Template of the explosion; rides on the wreck.
    ws::Ref<ws::GameObject> CarExpolosion;
    /// Template of the wreck left in the car's place.
    ws::Ref<ws::GameObject> ExplodedCar;

    void onCollisionEnter(const ws::Collision& contact) override;
};
