#pragma once
#include "platform/core/Component.h"
#include "rampage/ForceDirection.h"

/// On the playable animal's striking part: a civilian it runs into is knocked down into a
/// limp body, thrown the way `forcedirection` says.
class Attack_on_Civillian : public ws::Component {
    WS_COMPONENT(Attack_on_Civillian)
  public:
    ForceDirection forcedirection = ForceDirection::Forward;
    float pushForce = 0.f;

    /// The force the civilian's body gets for `forcedirection`, from this part's axes.
    ws::Vec3 blow() const;

    void onCollisionEnter(const ws::Collision& hit) override;
};
