#include "platform/input/scene/UiTouchRouter.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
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
            presses_[t.id] = {Ref<GameObject>(target)};
        } else if (!ours) {
            continue;
        }
        owned_.push_back(t.id);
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

bool UiTouchRouter::owns(int touchId) const {
    return std::find(owned_.begin(), owned_.end(), touchId) != owned_.end();
}

void UiTouchRouter::clear() {
    presses_.clear();
    owned_.clear();
}

}  // namespace ws
