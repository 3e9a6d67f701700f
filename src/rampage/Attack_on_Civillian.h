#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "rampage/ForceDirection.h"

namespace ws {
class GameObject;
}

/// On the playable animal's striking part (a kick's foot, the hands, a ground punch's shock)
/// or on the animal itself (its body): a civilian it runs into, or that comes into the part's
/// trigger, is knocked down into a limp body, thrown the way `forcedirection` says.
class Attack_on_Civillian : public ws::Component {
    WS_COMPONENT(Attack_on_Civillian)
  public:
    ForceDirection forcedirection = ForceDirection::Forward;
    /// N·s of the blow.
    float pushForce = 0.f;

    /// The blow for `forcedirection`: "forward" is the striking animal's facing along the
    /// ground (the root's forward, not a foot's, which points at the street mid-kick), "up"
    /// is straight up.
    ws::Vec3 blow() const;

    void onCollisionEnter(const ws::Collision& hit) override;
    /// A part's trigger also tells the animal's own object: only a component whose object
    /// is itself a trigger strikes with it.
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void strike(ws::GameObject& other);
    /// The direction source handed to the civilian: a child turned along the blow.
    ws::Ref<ws::GameObject> aim_;
};
