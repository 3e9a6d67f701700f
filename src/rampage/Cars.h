#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A car of the street: a blow of the animal's head turns it into its burnt wreck with the
/// explosion attached, scores once and hides the car. The body only nudges it. A car the
/// animal has thrown blows up the same way when it comes down hard on anything.
class Cars : public ws::Component {
    WS_COMPONENT(Cars)
  public:
    float score = 1.f;
    /// Template of the explosion; rides on the wreck.
    ws::Ref<ws::GameObject> CarExpolosion;
    /// Template of the wreck left in the car's place.
    ws::Ref<ws::GameObject> ExplodedCar;
    /// In the animal's hands, or being reached for: the lifting hands' own blow passes it by.
    bool held = false;
    /// Thrown by the animal and not yet down: set by whoever throws it.
    bool thrown = false;
    /// Closing speed (m/s) at which a thrown car blows up on what it meets.
    float landingSpeed = 4.f;

    void onCollisionEnter(const ws::Collision& contact) override;
    /// A striking trigger coming in counts as a contact.
    void onTriggerEnter(ws::Collider& other) override;
    /// Wrecked, scored and hidden (once).
    void explode();

  private:
    bool counted_ = false;
};
