#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ws {
class Camera;
class Image;
}  // namespace ws

/// While the scope overlay is up, the view camera paints only the square around the lens:
/// the overlay's opaque surround hides the rest, and on a software rasteriser hidden pixels
/// cost as much as shown ones. The projection is untouched, so the picture in the lens is
/// the same either way.
class ScopeViewClip : public ws::Component {
    WS_COMPONENT(ScopeViewClip)
  public:
    ws::Ref<ws::Camera> view;
    ws::Ref<ws::Image> overlay;

    void lateUpdate() override;
    void onDisable() override;
};
