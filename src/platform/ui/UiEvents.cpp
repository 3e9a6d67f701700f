#include "platform/ui/UiEvents.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiPose.h"
#include "platform/ui/Widget.h"

namespace ws {
namespace {
std::unordered_map<int, Ref<GameObject>>& pressedBy() {
    static std::unordered_map<int, Ref<GameObject>> map;
    return map;
}

GameObject* handlerFor(GameObject* o) {
    for (; o != nullptr; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (const auto& c : o->components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return o;
    return nullptr;
}

/// Calls `fn` on each pointer handler of `o`. A handler may end the object's life (a
/// button that opens another scene): the walk stops as soon as the object is gone.
template <class Fn>
void each(GameObject& o, Fn fn) {
    const Ref<GameObject> alive(&o);
    for (size_t i = 0; alive && i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->isActiveAndEnabled()) fn(*h);
    }
}

/// Any widget of the object that is a click target (a button, a modal panel) and is shown
/// under `p` (where its transforms put it, not where the layout left it). An object may carry
/// several widgets: a button's rim image comes before the button itself, and must not hide it
/// from the pointer. What is shown fully transparent or scaled to nothing takes no press.
bool takesPointerAt(const GameObject& o, const Vec2& p) {
    bool candidate = false;
    for (const auto& c : o.components()) {
        const auto* w = dynamic_cast<const Widget*>(c.get());
        if (w != nullptr && w->raycastTarget && w->isActiveAndEnabled()) candidate = true;
    }
    if (!candidate) return false;
    // The part of a list scrolled out of its viewport is not there to be pressed.
    if (ScrollView::clipsAway(o, p) || ui_pose::shownAlpha(o) <= 0.f) return false;
    const UiPose pose = ui_pose::shown(o);
    if (pose.flat()) return false;
    const Vec2 rest = pose.inverse().apply(p);
    for (const auto& c : o.components()) {
        const auto* w = dynamic_cast<const Widget*>(c.get());
        if (w != nullptr && w->raycastTarget && w->isActiveAndEnabled() && w->rect().contains(rest)) return true;
    }
    return false;
}

PointerEvent eventAt(GameObject& o, int id) {
    const Widget* w = o.getComponent<Widget>();
    return {id, w ? w->shownRect().center() : Vec2(0.f)};
}
}  // namespace

GameObject* UiEvents::hit(Scene& scene, const Vec2& p) {
    // The top-most drawn widget first: a press lands on what the player sees on top.
    const std::vector<GameObject*> drawn = draw_order::objects(scene);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (takesPointerAt(**it, p)) return *it;
    return nullptr;
}

GameObject* UiEvents::handlerAt(Scene& scene, const Vec2& p) {
    return handlerFor(hit(scene, p));
}

GameObject* UiEvents::pointerDown(Scene& scene, int pointerId, const Vec2& canvasPos) {
    GameObject* target = handlerFor(hit(scene, canvasPos));
    if (target == nullptr) return nullptr;
    pressedBy()[pointerId] = Ref<GameObject>(target);
    PointerEvent e{pointerId, canvasPos};
    each(*target, [&](PointerHandler& h) { h.onPointerDown(e); });
    return target;
}

void UiEvents::pointerUp(Scene& scene, int pointerId, const Vec2& canvasPos) {
    auto it = pressedBy().find(pointerId);
    if (it == pressedBy().end()) return;
    GameObject* pressed = it->second.get();
    pressedBy().erase(it);
    if (pressed == nullptr) return;
    PointerEvent e{pointerId, canvasPos};
    const Ref<GameObject> alive(pressed);
    each(*pressed, [&](PointerHandler& h) { h.onPointerUp(e); });
    // Still there (and so is its scene): a release over the pressed widget is a click.
    if (alive && handlerFor(hit(scene, canvasPos)) == pressed)
        each(*pressed, [&](PointerHandler& h) { h.onPointerClick(e); });
}

void UiEvents::down(GameObject& object, int pointerId) {
    pressedBy()[pointerId] = Ref<GameObject>(&object);
    const PointerEvent e = eventAt(object, pointerId);
    each(object, [&](PointerHandler& h) { h.onPointerDown(e); });
}

void UiEvents::up(GameObject& object, int pointerId) {
    pressedBy().erase(pointerId);
    const PointerEvent e = eventAt(object, pointerId);
    each(object, [&](PointerHandler& h) { h.onPointerUp(e); });
}

void UiEvents::tap(GameObject& object) {
    const Ref<GameObject> alive(&object);
    down(object);
    const PointerEvent e = eventAt(object, -1);
    pressedBy().erase(-1);
    if (alive) each(object, [&](PointerHandler& h) { h.onPointerUp(e); });
    if (alive) each(object, [&](PointerHandler& h) { h.onPointerClick(e); });
}

}  // namespace ws
