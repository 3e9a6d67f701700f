#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ws {

/// An axis-aligned rectangle in canvas units (origin top-left, y grows downwards).
struct Rect {
    Vec2 min{0.f};
    Vec2 max{0.f};
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool contains(const Vec2& p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A rectangle of the user interface, placed relative to its parent widget (or the
/// canvas): corners = parent corner + anchor * parent size + offset, in canvas units.
class Widget : public Component {
    WS_COMPONENT(Widget)
  public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 offsetMin{-50.f};
    Vec2 offsetMax{50.f};
    /// Receives pointer notices (else touches pass through to what is behind).
    bool raycastTarget = false;
    /// Opacity of this widget and everything under it (multiplies the parents' and the colours').
    float alpha = 1.f;

    /// Fixed-size rectangle centred `position` away from `anchor` of the parent.
    void place(const Vec2& anchor, const Vec2& position, const Vec2& size);
    /// Fills the parent, inset by `margin` on every side.
    void stretch(float margin = 0.f);

    /// The rectangle in canvas units.
    Rect rect() const;
};

}  // namespace ws
