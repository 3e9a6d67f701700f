#include "platform/input/scene/UiTouchRouter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiEvents.h"

namespace ws {

void UiTouchRouter::route(Scene* scene, const std::vector<Touch>& touches) {
    owned_.clear();
    if (scene == nullptr) {
        presses_.clear();
        return;
    }
    for (const Touch& t : touches) {
        const bool ours = presses_.count(t.id) != 0;
        if (!ours && t.began) {
            const Vec2 at = Canvas::screenToCanvas(t.position);
            GameObject* target = UiEvents::pointerDown(*scene, t.id, at);
            // A raycast-target widget without a handler (a panel) still keeps the
            // finger from reaching what is behind it.
            if (target == nullptr && UiEvents::hit(*scene, at) == nullptr) continue;
            ScrollView* list = ScrollView::enclosing(UiEvents::hit(*scene, at));
            presses_[t.id] = {Ref<GameObject>(target), Ref<GameObject>(list ? &list->gameObject() : nullptr)};
        } else if (!ours) {
            continue;
        }
        owned_.push_back(t.id);
        drag(presses_[t.id], t);
        if (!t.active()) finish(*scene, t);
    }
    // A finger that vanished without ending (it never should) must not hold its press.
    std::erase_if(presses_, [&](const auto& p) {
        return std::none_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == p.first; });
    });
}

void UiTouchRouter::finish(Scene& scene, const Touch& t) {
    auto it = presses_.find(t.id);
    if (it == presses_.end()) return;
    GameObject* target = it->second.target.get();
    presses_.erase(it);
    if (target == nullptr) return;
    if (t.phase == TouchPhase::Cancelled)
        UiEvents::up(*target, t.id);
    else
        UiEvents::pointerUp(scene, t.id, Canvas::screenToCanvas(t.position));
}

void UiTouchRouter::drag(Press& press, const Touch& t) {
    GameObject* listObject = press.list.get();
    ScrollView* list = listObject ? listObject->getComponent<ScrollView>() : nullptr;
    if (list == nullptr || t.phase == TouchPhase::Cancelled) return;
    if (!press.dragging) {
        const Vec2 moved = Canvas::screenToCanvas(t.position) - Canvas::screenToCanvas(t.startPosition);
        if (glm::length(moved) <= kDragSlop) return;
        press.dragging = true;
        // The list takes the finger: what it landed on is let go without a click.
        if (GameObject* target = press.target.get()) UiEvents::up(*target, t.id);
        press.target = {};
        // The slop itself counts, so the list does not jump when the drag takes over.
        list->scrollBy(-moved.y);
        return;
    }
    list->scrollBy(-Canvas::screenToCanvas(t.delta).y);
}

void UiTouchRouter::scroll(Scene* scene, const InputState& state) {
    if (scene == nullptr) return;
    const float notches = state.scrollDelta();
    const bool pageUp = state.wasKeyPressed("pageup"), pageDown = state.wasKeyPressed("pagedown");
    const bool home = state.wasKeyPressed("home"), end = state.wasKeyPressed("end");
    if (notches == 0.f && !pageUp && !pageDown && !home && !end) return;
    ScrollView* list = ScrollView::forKeysAt(*scene, Canvas::screenToCanvas(state.mousePosition()));
    if (list == nullptr) return;
    // A notch away from the player shows what is above, as in every list.
    if (notches != 0.f) list->scrollBy(-notches * list->wheelStep);
    if (pageUp) list->scrollPages(-1.f);
    if (pageDown) list->scrollPages(1.f);
    if (home) list->scrollToEnd(false);
    if (end) list->scrollToEnd(true);
}

bool UiTouchRouter::owns(int touchId) const {
    return std::find(owned_.begin(), owned_.end(), touchId) != owned_.end();
}

void UiTouchRouter::clear() {
    presses_.clear();
    owned_.clear();
}

}  // namespace ws
