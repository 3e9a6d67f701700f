#pragma once
#include "platform/core/Math.h"

namespace ws {

class GameObject;
struct Rect;

/// A move, scale and turn of the canvas plane: what the transforms of widget objects make of
/// the rectangles the layout gives them. Maps p to x * p.x + y * p.y + origin (canvas units,
/// y down, so a positive turn is clockwise on screen).
struct UiPose {
    Vec2 x{1.f, 0.f};
    Vec2 y{0.f, 1.f};
    Vec2 origin{0.f};

    Vec2 apply(const Vec2& p) const { return x * p.x + y * p.y + origin; }
    /// This pose after `inner` (inner applies first).
    UiPose operator*(const UiPose& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, apply(inner.origin)};
    }
    float determinant() const { return x.x * y.y - y.x * x.y; }
    /// Squashes the plane to (nearly) nothing: a widget scaled to 0.
    bool flat() const;
    /// The pose undoing this one (identity when flat).
    UiPose inverse() const;
    /// How far the plane is turned, in degrees clockwise on screen (-180..180).
    float turnDegrees() const;
    Vec2 scale() const { return {glm::length(x), glm::length(y)}; }
    bool turned() const;

    /// Moves by `offset`, scales by `scale` and turns by `degrees` about `pivot`.
    static UiPose about(const Vec2& pivot, const Vec2& offset, const Vec2& scale, float degrees);
};

/// The axis-aligned bounds of rectangle `r` under `pose`.
Rect bounds(const UiPose& pose, const Rect& r);

namespace ui_pose {

/// The object's own pose: its transform's local position x,y (canvas units), scale x,y and z
/// turn, about the centre of its rectangle (its first widget's, else the area it lays its
/// children out in). Canvas objects never move.
UiPose own(const GameObject& o);
/// Every pose from the canvas down to and including `o`: layout rectangles of o's widgets
/// to where they are shown.
UiPose shown(const GameObject& o);
/// The opacity the object's widgets give it and its subtree (their alphas multiplied).
float ownAlpha(const GameObject& o);
/// The opacity of `o` with everything above it.
float shownAlpha(const GameObject& o);
/// The rectangle widgets under `o` are laid out against (the nearest widget's at or above it,
/// less a scroll view's scroll, else the canvas).
Rect area(const GameObject& o);

}  // namespace ui_pose
}  // namespace ws
