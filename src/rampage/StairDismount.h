#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ws {
class GameObject;
}

/// On a civilian's limp-body template: a knock-down hands the body to its ragdoll, throws
/// it with the blow, and takes the copy away once it has lain a while.
class StairDismount : public ws::Component {
    WS_COMPONENT(StairDismount)
    WS_OPERATIONS
  public:
    /// The limb the blow lands on (the ragdoll's bone nearest it takes the impulse).
    ws::Ref<ws::GameObject> spineobj;
    /// Stored by the knock-down.
    ws::Ref<ws::GameObject> impactTarget;
    ws::Vec3 impact{0.f};
    float impactEndTime = 0.f;

    /// Goes limp, thrown along `direction`'s forward by `force` (N·s).
    void do_Ragdoll(ws::GameObject* direction, float force);
    void getnormal();
};
