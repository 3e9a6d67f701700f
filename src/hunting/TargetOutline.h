#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/MeshRenderer.h"

/// The outline switch on a hunted animal's root. Once the player has acknowledged the
/// objective, it keeps the outline of every renderer of the animal on while the aiming ray
/// has found a hunting target (camRAy's rayOk) and off otherwise. Before that it leaves the
/// outline alone.
class TargetOutline : public ws::Component {
    WS_COMPONENT(TargetOutline)
  public:
    /// After the frame's updates, so the aiming ray's own switching in its update never has
    /// the last word, whatever order the two were made in.
    void lateUpdate() override;
    /// The animal's renderers, gathered once: its parts do not change while it lives.
    void start() override;

  private:
    std::vector<ws::Ref<ws::MeshRenderer>> renderers_;
};
