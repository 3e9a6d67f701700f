#pragma once
#include "platform/core/Component.h"

/// A brick wall: the animal's body or its tail knocks it loose and it falls; every such
/// contact scores `Score`.
class wallHited : public ws::Component {
    WS_COMPONENT(wallHited)
  public:
    float Score = 0.f;
    void onCollisionEnter(const ws::Collision& contact) override;
    /// A striking trigger coming in counts as a contact.
    void onTriggerEnter(ws::Collider& other) override;

  private:
    void struck(const ws::GameObject* other);
    bool counted_ = false;
};
