#include "platform/ui/UiPose.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"

namespace ws {
namespace {

constexpr float kDegrees = 57.2957795f;
constexpr float kFlat = 1e-8f;

const GameObject* parentOf(const GameObject& o) {
    const Transform* p = o.transform().parent();
    return p != nullptr ? &p->gameObject() : nullptr;
}

/// The z turn of a local rotation in degrees (a widget's other axes are not looked at).
float zTurn(const Quat& q) {
    return 2.f * std::atan2(q.z, q.w) * kDegrees;
}

/// The object's transform moves, scales or turns it on the canvas.
bool posed(const GameObject& o) {
    if (o.getComponent<Canvas>() != nullptr) return false;
    const Transform& t = o.transform();
    const Vec3& p = t.localPosition();
    const Vec3& s = t.localScale();
    const Quat& r = t.localRotation();
    return p.x != 0.f || p.y != 0.f || s.x != 1.f || s.y != 1.f || r.z != 0.f;
}

}  // namespace

bool UiPose::flat() const {
    return std::abs(determinant()) <= kFlat || !std::isfinite(determinant());
}

UiPose UiPose::inverse() const {
    if (flat()) return {};
    const float d = determinant();
    UiPose inv;
    inv.x = Vec2(y.y, -x.y) / d;
    inv.y = Vec2(-y.x, x.x) / d;
    inv.origin = -(inv.x * origin.x + inv.y * origin.y);
    return inv;
}

float UiPose::turnDegrees() const {
    // A mirrored plane is read by its y axis, so it is drawn upright (unmirrored) rather than
    // upside down.
    if (determinant() < 0.f) return std::atan2(-y.x, y.y) * kDegrees;
    return std::atan2(x.y, x.x) * kDegrees;
}

bool UiPose::turned() const {
    return std::abs(turnDegrees()) > 1e-3f;
}

UiPose UiPose::about(const Vec2& pivot, const Vec2& offset, const Vec2& scale, float degrees) {
    const float a = degrees / kDegrees;
    const float c = std::cos(a), s = std::sin(a);
    UiPose p;
    p.x = Vec2(c, s) * scale.x;
    p.y = Vec2(-s, c) * scale.y;
    // The pivot stays where it is, then everything moves by the offset.
    p.origin = pivot + offset - (p.x * pivot.x + p.y * pivot.y);
    return p;
}

Rect bounds(const UiPose& pose, const Rect& r) {
    const Vec2 a = pose.apply(r.min), b = pose.apply({r.max.x, r.min.y});
    const Vec2 c = pose.apply(r.max), d = pose.apply({r.min.x, r.max.y});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

namespace ui_pose {

Rect area(const GameObject& o) {
    for (const GameObject* a = &o; a != nullptr; a = parentOf(*a)) {
        const Widget* w = a->getComponent<Widget>();
        if (w == nullptr) continue;
        Rect r = w->rect();
        // The content of a scroll view is laid out against the viewport, then moved.
        if (const auto* s = a->getComponent<ScrollView>(); s != nullptr && s->isActiveAndEnabled()) {
            r.min.y -= s->scroll();
            r.max.y -= s->scroll();
        }
        return r;
    }
    return {Vec2(0.f), Canvas::canvasSize()};
}

UiPose own(const GameObject& o) {
    if (!posed(o)) return {};
    const Widget* w = o.getComponent<Widget>();
    const Vec2 pivot = (w != nullptr ? w->rect() : area(o)).center();
    const Transform& t = o.transform();
    return UiPose::about(pivot, Vec2(t.localPosition()), Vec2(t.localScale()), zTurn(t.localRotation()));
}

UiPose shown(const GameObject& o) {
    // Most widgets sit where the layout puts them: only walk the rectangles when some
    // object on the way up is posed.
    bool any = false;
    for (const GameObject* a = &o; a != nullptr && !any; a = parentOf(*a)) any = posed(*a);
    if (!any) return {};
    const GameObject* up = parentOf(o);
    return (up != nullptr ? shown(*up) : UiPose{}) * own(o);
}

float ownAlpha(const GameObject& o) {
    float alpha = 1.f;
    for (const auto& c : o.components())
        if (const auto* w = dynamic_cast<const Widget*>(c.get()); w != nullptr && std::isfinite(w->alpha))
            alpha *= std::clamp(w->alpha, 0.f, 1.f);
    return alpha;
}

float shownAlpha(const GameObject& o) {
    float alpha = 1.f;
    for (const GameObject* a = &o; a != nullptr && alpha > 0.f; a = parentOf(*a)) alpha *= ownAlpha(*a);
    return alpha;
}

}  // namespace ui_pose
}  // namespace ws
