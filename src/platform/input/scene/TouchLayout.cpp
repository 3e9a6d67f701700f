/*
 * Maps scene components to controls through slots. add() assigns a slot and its control index,
 * sync() pushes changed settings into the controls, and show() carries the resulting state back to
 * the components. Within a frame sync() has to run before the controls read touches and show()
 * after. A slot's `applied` and `placed` record what its control was last given, which is how
 * sync() avoids needless setConfig calls.
 */
#include "platform/input/scene/TouchLayout.h"

#include <algorithm>

#include "platform/input/VirtualControls.h"
#include "platform/input/scene/TouchButton.h"
#include "platform/input/scene/TouchJoystick.h"
#include "platform/ui/Canvas.h"

namespace ws {
namespace {

ScreenRect pixels(const Widget& w) {
    const Rect r = w.rect();
    // The scale is read on each call, so a change of screen scale alters the area and makes sync()
    // place the control again.
    const float s = Canvas::scale();
    return {r.min.x * s, r.min.y * s, r.size().x * s, r.size().y * s};
}

bool same(const ScreenRect& a, const ScreenRect& b) {
    // Exact float comparison is enough here: unchanged inputs go through the same arithmetic and
    // give identical results.
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

VirtualJoystickConfig configFor(const TouchJoystick& j) {
    VirtualJoystickConfig c;
    c.area = pixels(j);
    // Keeps the radius at one canvas unit or more, even if the component holds zero or a negative
    // value.
    c.radius = std::max(j.radius, 1.f) * Canvas::scale();
    // Stays below 1 so that some travel is left outside the dead zone.
    c.deadZone = std::clamp(j.deadZone, 0.f, 0.99f);
    c.horizontalAxis = j.horizontalAxis;
    c.verticalAxis = j.verticalAxis;
    c.dynamicBase = j.dynamicBase;
    return c;
}

bool same(const VirtualJoystickConfig& a, const VirtualJoystickConfig& b) {
    return same(a.area, b.area) && a.radius == b.radius && a.deadZone == b.deadZone &&
           a.horizontalAxis == b.horizontalAxis && a.verticalAxis == b.verticalAxis && a.dynamicBase == b.dynamicBase;
}

/// Free slots first, so a scene that keeps making and removing controls stays small.
template <class Slot, class C>
Slot* slotFor(std::vector<Slot>& slots, C& component) {
    // The whole list is searched for the component before a free slot is considered. Otherwise a
    // stick already in slot 3 could also be given a freed slot 1 and drive two controls.
    for (Slot& s : slots)
        if (s.component.get() == &component) return nullptr;  // has one already
    for (Slot& s : slots)
        if (!s.component) return &s;
    slots.emplace_back();
    // The pointer is good only until the vector next grows, so callers use it at once and do not
    // keep it.
    return &slots.back();
}

}  // namespace

void TouchLayout::add(TouchJoystick& stick, VirtualControls& controls) {
    StickSlot* s = slotFor(sticks_, stick);
    if (s == nullptr) return;
    s->component = Ref<TouchJoystick>(&stick);
    // Forces the next sync() to configure the control for its new owner, even if the settings
    // equal those the slot held before.
    s->placed = false;
    // A reused slot keeps its index and therefore its control; only a new slot adds one.
    if (s->index < 0) s->index = controls.addJoystick(s->applied);
}

void TouchLayout::add(TouchButton& button, VirtualControls& controls) {
    ButtonSlot* s = slotFor(buttons_, button);
    if (s == nullptr) return;
    s->component = Ref<TouchButton>(&button);
    s->placed = false;
    if (s->index < 0) s->index = controls.addButton(s->applied);
}

void TouchLayout::sync(VirtualControls& controls) {
    for (StickSlot& s : sticks_) {
        VirtualJoystick* v = controls.joystick(s.index);
        if (v == nullptr) continue;
        const TouchJoystick* c = s.component.get();
        if (c == nullptr || !c->isActiveAndEnabled()) {
            // Parks once, on the first sync() after the component goes; later frames leave the
            // control alone.
            if (s.placed) {
                s.applied.area = {};
                v->setConfig(s.applied);
                s.placed = false;
            }
            continue;
        }
        const VirtualJoystickConfig wanted = configFor(*c);
        if (s.placed && same(wanted, s.applied)) continue;
        s.applied = wanted;
        v->setConfig(wanted);
        s.placed = true;
    }
    for (ButtonSlot& s : buttons_) {
        VirtualButton* v = controls.button(s.index);
        if (v == nullptr) continue;
        const TouchButton* c = s.component.get();
        if (c == nullptr || !c->isActiveAndEnabled()) {
            if (s.placed) {
                s.applied.area = {};
                v->setConfig(s.applied);
                s.placed = false;
            }
            continue;
        }
        const VirtualButtonConfig wanted{pixels(*c), c->buttonName};
        if (s.placed && same(wanted.area, s.applied.area) && wanted.name == s.applied.name) continue;
        s.applied = wanted;
        v->setConfig(wanted);
        s.placed = true;
    }
}

void TouchLayout::show(VirtualControls& controls) {
    for (StickSlot& s : sticks_)
        if (TouchJoystick* c = s.component.get(); c && s.placed)
            if (const VirtualJoystick* v = controls.joystick(s.index)) c->show(v->view(), v->value());
    for (ButtonSlot& s : buttons_)
        if (TouchButton* c = s.component.get(); c && s.placed)
            if (const VirtualButton* v = controls.button(s.index)) c->show(v->view(), v->pressed());
}

void TouchLayout::clear(VirtualControls& controls) {
    sticks_.clear();
    buttons_.clear();
    // Slots and controls go together, because the stored indices refer to these controls.
    controls.clear();
}

}  // namespace ws
