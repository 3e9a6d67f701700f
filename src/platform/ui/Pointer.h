#pragma once
#include "platform/core/Math.h"

namespace ws {

/// A touch or mouse press reaching a widget.
struct PointerEvent {
    int pointerId = 0;   ///< touch id; the mouse is -1
    Vec2 position{0.f};  ///< canvas units
};

/// Implemented by components that want pointer notices on their own widget.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    /// Down and up on the same widget.
    virtual void onPointerClick(const PointerEvent&) {}
};

}  // namespace ws
