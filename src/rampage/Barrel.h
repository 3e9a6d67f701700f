#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A gas barrel: the first body contact blows it up. It leaves a burst cylinder copy in its
/// place with a fire on it that burns out after 8 s, scores once and is gone.
class Barrel : public ws::Component {
    WS_COMPONENT(Barrel)
  public:
    float score = 0.f;
    /// Template of the burst cylinder left behind.
    ws::Ref<ws::GameObject> GasCyclinder;
    /// Template of the fire on it.
    ws::Ref<ws::GameObject> fire;

    void onCollisionEnter(const ws::Collision& contact) override;
    /// A striking trigger coming in counts as a contact.
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};
