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

struct UiPose;

/// A rectangle of the user interface, placed relative to its parent widget (or the
/// canvas): corners = parent corner + anchor * parent size + offset, in canvas units.
///
/// Where the layout puts it is its rest: the transforms of its object and of the objects
/// above it then move it (local position x,y in canvas units), scale it (local scale x,y,
/// about the centre of each object's rectangle) and turn it (z rotation, degrees clockwise
/// on screen) as it is shown, children with their parents. Drawing and presses both go by
/// the shown place; the layout of children goes by the rest.
class Widget : public Component {
    WS_COMPONENT(Widget)
  public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 offsetMin{-50.f};
    Vec2 offsetMax{50.f};
    /// Receives pointer notices (else touches pass through to what is behind).
    bool raycastTarget = false;
    /// Opacity of this object's widgets and everything under it (multiplies the parents' and the
    /// colours'). A widget shown fully transparent takes no presses.
    float alpha = 1.f;

    /// Fixed-size rectangle centred `position` away from `anchor` of the parent.
    void place(const Vec2& anchor, const Vec2& position, const Vec2& size);
    /// Fills the parent, inset by `margin` on every side.
    void stretch(float margin = 0.f);

    /// The rectangle the layout gives it (at rest), in canvas units.
    Rect rect() const;
    /// From the rest rectangle to where it is shown (the poses of its object and those above).
    UiPose shownPose() const;
    /// The bounds of the rectangle as shown (moved, scaled and turned).
    Rect shownRect() const;
    /// `p` lies on the rectangle as shown (exactly, a turned one too).
    bool shownContains(const Vec2& p) const;
    /// Its opacity as shown: the alphas of its object and of those above it.
    float shownAlpha() const;
};

}  // namespace ws
