/*
 * Resolves anchors and offsets into a rest rectangle, recursing upwards through ui_pose::area(),
 * then maps it by the object's pose. Nothing is cached, so a changed parent counts on the next
 * call.
 */
#include "platform/ui/Widget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPose.h"

namespace ws {

void Widget::place(const Vec2& anchor, const Vec2& position, const Vec2& size) {
    anchorMin = anchorMax = anchor;
    // Centred on position: size 100x40 at (0, 0) gives offsets (-50, -20) and (50, 20).
    offsetMin = position - size * 0.5f;
    offsetMax = position + size * 0.5f;
}

void Widget::stretch(float margin) {
    anchorMin = Vec2(0.f);
    anchorMax = Vec2(1.f);
    offsetMin = Vec2(margin);
    offsetMax = Vec2(-margin);
}

Rect Widget::rect() const {
    const Transform* p = transform().parent();
    const Rect parent = p != nullptr ? ui_pose::area(p->gameObject()) : Rect{Vec2(0.f), Canvas::canvasSize()};
    const Vec2 size = parent.size();
    return {parent.min + anchorMin * size + offsetMin, parent.min + anchorMax * size + offsetMax};
}

UiPose Widget::shownPose() const {
    return ui_pose::shown(gameObject());
}

Rect Widget::shownRect() const {
    return bounds(shownPose(), rect());
}

bool Widget::shownContains(const Vec2& p) const {
    const UiPose pose = shownPose();
    // The flat test must come first: inverse() of a flat pose is the identity, which would test
    // the rest rectangle.
    return !pose.flat() && rect().contains(pose.inverse().apply(p));
}

float Widget::shownAlpha() const {
    return ui_pose::shownAlpha(gameObject());
}

}  // namespace ws
