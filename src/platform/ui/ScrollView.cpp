/*
 * Measures how far a list can move, keeps its position within that range, and answers which part
 * of a widget the viewports above it leave in sight. Those queries climb the parent chain and skip
 * scroll views that are inactive or disabled.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/DrawOrder.h"

namespace ws {
namespace {

constexpr float kPageShare = 0.9f;  // a page keeps the last row of the old one in sight

GameObject* parentOf(const GameObject& o) {
    Transform* p = o.transform().parent();
    return p ? &p->gameObject() : nullptr;
}

}  // namespace

// With the viewport's bottom at 500, scroll_ at 100 and the lowest child's bottom now at 700, the
// content really ends at 800 and the result is 300. Without the added scroll_ the limit would
// shrink as the list moves.
float ScrollView::maxScroll() const {
    const Rect view = rect();
    bool any = false;
    float bottom = view.max.y;
    for (const Transform* k : transform().children()) {
        const GameObject& child = k->gameObject();
        if (!child.activeInHierarchy()) continue;
        for (const Widget* w : child.getComponents<Widget>()) {
            // Children's rectangles are scrolled; undo it to measure the content.
            bottom = any ? std::max(bottom, w->rect().max.y + scroll_) : w->rect().max.y + scroll_;
            any = true;
        }
    }
    return any ? std::max(0.f, bottom - view.max.y) : 0.f;
}

void ScrollView::setScroll(float value) {
    // maxScroll() is never negative, so the clamp's bounds stay in order.
    scroll_ = std::clamp(value, 0.f, maxScroll());
}

void ScrollView::scrollPages(float pages) {
    // A viewport 400 units tall moves 360 per page; negative pages go back.
    scrollBy(pages * rect().size().y * kPageShare);
}

ScrollView* ScrollView::enclosing(GameObject* o) {
    for (; o != nullptr; o = parentOf(*o))
        if (auto* s = o->getComponent<ScrollView>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// Intersects `r` with each enclosing viewport, starting at the parent so a scroll view does not
// clip itself.
Rect ScrollView::visiblePart(const GameObject& o, Rect r) {
    for (const GameObject* p = parentOf(o); p != nullptr; p = parentOf(*p)) {
        const auto* s = p->getComponent<ScrollView>();
        if (s == nullptr || !s->isActiveAndEnabled()) continue;
        const Rect v = s->shownRect();
        r.min = glm::max(r.min, v.min);
        r.max = glm::min(r.max, v.max);
    }
    return r;
}

bool ScrollView::clipsAway(const GameObject& o, const Vec2& p) {
    for (const GameObject* a = parentOf(o); a != nullptr; a = parentOf(*a))
        if (const auto* s = a->getComponent<ScrollView>(); s && s->isActiveAndEnabled() && !s->shownContains(p))
            return true;
    return false;
}

ScrollView* ScrollView::forKeysAt(Scene& scene, const Vec2& canvasPos) {
    ScrollView* topMost = nullptr;
    ScrollView* under = nullptr;
    for (GameObject* o : draw_order::objects(scene)) {
        auto* s = o->getComponent<ScrollView>();
        if (s == nullptr || !s->isActiveAndEnabled()) continue;
        // Objects come bottom first, so the last match kept is the top-most.
        topMost = s;
        if (s->shownContains(canvasPos) && !clipsAway(*o, canvasPos)) under = s;
    }
    return under ? under : topMost;
}

}  // namespace ws
