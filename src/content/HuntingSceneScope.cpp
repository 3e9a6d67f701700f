// The scope controls: the SCOPE button's steps and the zoom slider's thumb.
#include <algorithm>
#include <cmath>

#include "content/HuntingScene.h"
#include "platform/core/GameObject.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/GunHanddle.h"

WS_DEFINE_OPERATIONS(ScopeControls, t.add("StepScope", &ScopeControls::StepScope);)

void ScopeControls::StepScope() {
    ws::Slider* s = slider.get();
    GunHanddle* holder = guns.get();
    Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
    if (s == nullptr || gun == nullptr) return;
    const float next = s->value() + 1.f > s->maxValue ? s->minValue : std::floor(s->value()) + 1.f;
    // The rifle is told once, here: the press is the SCOPE button's, not the slider's.
    const std::vector<ws::OpBinding> listeners = std::move(s->onValueChanged);
    s->onValueChanged.clear();
    s->setValue(next);
    s->onValueChanged = listeners;
    s->gameObject().setActive(true);  // a kill hides it; scoping again brings it back
    gun->sliderValue();
}

void ScopeControls::onPointerDown(const ws::PointerEvent& e) {
    pointer_ = e.pointerId;
    held_ = true;
    follow(e.position.y);
}

void ScopeControls::onPointerUp(const ws::PointerEvent&) {
    held_ = false;
}

void ScopeControls::follow(float canvasY) {
    ws::Slider* s = slider.get();
    if (s == nullptr) return;
    const ws::Rect r = s->rect();
    const float t = r.size().y > 0.f ? std::clamp((r.max.y - canvasY) / r.size().y, 0.f, 1.f) : 0.f;
    // Whole zoom levels: the thumb snaps to the nearest.
    s->setValue(std::round(s->minValue + t * (s->maxValue - s->minValue)));
}

void ScopeControls::update() {
    if (!held_) return;
    const ws::InputSystem* input = ws::InputSystem::get();
    const ws::Touch* t = input ? input->state().findTouch(pointer_) : nullptr;
    if (t == nullptr || !t->active()) {
        held_ = false;
        return;
    }
    follow(ws::Canvas::screenToCanvas(t->position).y);
}
