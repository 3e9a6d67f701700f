#include "platform/ui/Widget.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"

namespace ws {

void Widget::place(const Vec2& anchor, const Vec2& position, const Vec2& size) {
    anchorMin = anchorMax = anchor;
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
    Rect parent;
    const Transform* p = transform().parent();
    const Widget* pw = nullptr;
    for (; p != nullptr; p = p->parent())
        if ((pw = p->gameObject().getComponent<Widget>()) != nullptr) break;
    if (pw != nullptr) {
        parent = pw->rect();
        // The content of a scroll view is laid out against the viewport, then moved.
        if (const auto* s = pw->gameObject().getComponent<ScrollView>(); s != nullptr && s->isActiveAndEnabled()) {
            parent.min.y -= s->scroll();
            parent.max.y -= s->scroll();
        }
    } else {
        parent.max = Canvas::canvasSize();
    }
    const Vec2 size = parent.size();
    return {parent.min + anchorMin * size + offsetMin, parent.min + anchorMax * size + offsetMax};
}

}  // namespace ws
