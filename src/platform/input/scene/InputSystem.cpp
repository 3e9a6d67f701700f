/*
 * Runs the input frame in a fixed order and answers named queries from the result. `beginFrame()`
 * pumps window events into the InputState, settles them, then offers the touches to the UI and
 * passes what the UI owns to the on-screen controls. The queries read that outcome until the next
 * frame, combining key and mouse bindings with the controls where asked.
 */
#include "platform/input/scene/InputSystem.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"

namespace ws {

InputSystem::InputSystem(Events events) : events_(events) {}

InputSystem* InputSystem::get() {
    World* w = World::current();
    return w ? w->system<InputSystem>() : nullptr;
}

// In Auto mode this is asked again every frame, so a window opened later is picked up.
bool InputSystem::pumpsSdl() const {
    switch (events_) {
        case Events::Sdl:
            return true;
        case Events::Injected:
            return false;
        case Events::Auto:
            return WindowInput::windowSystemUp();
    }
    return false;
}

void InputSystem::beginFrame(World& world) {
    if (pumpsSdl()) {
        // Tried again on each pumped frame until it succeeds.
        if (!sdlStarted_) sdlStarted_ = window_.init();
        window_.pump(state_);
        if (window_.quitRequested()) world.requestQuit();
    }
    // Comes after the pump, so this frame's events count now, and uses unscaled time so a pause
    // does not stop it.
    state_.update(world.clock().unscaledDeltaTime);
    // The canvas hears of a size only when it changes and both sides are above zero.
    if (state_.screenSize() != screen_ && state_.screenSize().x > 0.f && state_.screenSize().y > 0.f) {
        screen_ = state_.screenSize();
        Canvas::setScreenSize(int(screen_.x), int(screen_.y));
    }

    // The order decides who gets a finger: controls are synced with the scene first, the UI routes
    // touches next, and the controls update last with the UI's fingers known.
    layout_.sync(controls_);
    ui_.route(world.scene(), state_.touches());
    ui_.scroll(world.scene(), state_);
    menus_.update(world.scene(), state_);
    controls_.update(state_, ui_.owned());
    layout_.show(controls_);

    const Touch* mouse = state_.findTouch(kMouseTouchId);
    mouseCaptured_ = mouse != nullptr && (ui_.owns(mouse->id) || controls_.ownsTouch(mouse->id));
}

void InputSystem::sceneClosing(World&, Scene&) {
    ui_.clear();
    menus_.clear();
    layout_.clear(controls_);
    mouseCaptured_ = false;
}

std::vector<Touch> InputSystem::freeTouches() const {
    std::vector<Touch> out;
    for (const Touch& t : state_.touches())
        if (!ui_.owns(t.id) && !controls_.ownsTouch(t.id)) out.push_back(t);
    return out;
}

// Keys are tested before the mouse, so a captured mouse blocks only the mouse bindings. `quiet`
// suppresses the log line for an unknown name.
bool InputSystem::desktopButton(const std::string& name, Query q, bool quiet) const {
    const ButtonBinding* b = state_.buttonBinding(name);
    if (b == nullptr) {
        // `insert` reports true only for a new name, giving one line per name. The axis check
        // shares this set.
        if (!quiet && warned_.insert(name).second) log("input: no button called \"", name, "\"");
        return false;
    }
    for (const std::string& k : b->keys)
        if (q == Query::Held      ? state_.isKeyHeld(k)
            : q == Query::Pressed ? state_.wasKeyPressed(k)
                                  : state_.wasKeyReleased(k))
            return true;
    if (mouseCaptured_) return false;
    for (int m : b->mouseButtons)
        if (q == Query::Held      ? state_.isMouseButtonHeld(m)
            : q == Query::Pressed ? state_.wasMouseButtonPressed(m)
                                  : state_.wasMouseButtonReleased(m))
            return true;
    return false;
}

bool InputSystem::buttonHeld(const std::string& name) const {
    return desktopButton(name, Query::Held, false);
}
bool InputSystem::buttonPressed(const std::string& name) const {
    return desktopButton(name, Query::Pressed, false);
}
bool InputSystem::buttonReleased(const std::string& name) const {
    return desktopButton(name, Query::Released, false);
}

float InputSystem::combinedAxis(const std::string& name) const {
    if (!state_.hasAxis(name) && !controls_.hasAxis(name) && warned_.insert(name).second)
        log("input: no axis called \"", name, "\"");
    return controls_.combinedAxis(name, state_);
}

bool InputSystem::combinedHeld(const std::string& name) const {
    // A name that exists only as an on-screen button has no desktop binding, so the lookup is told
    // to stay quiet.
    return controls_.isButtonHeld(name) || desktopButton(name, Query::Held, controls_.hasButton(name));
}
bool InputSystem::combinedPressed(const std::string& name) const {
    return controls_.wasButtonPressed(name) || desktopButton(name, Query::Pressed, controls_.hasButton(name));
}
bool InputSystem::combinedReleased(const std::string& name) const {
    return controls_.wasButtonReleased(name) || desktopButton(name, Query::Released, controls_.hasButton(name));
}

void InputSystem::setRelativeMouse(bool on) {
    // Has no effect until `beginFrame()` has started the window input, and the request is not kept
    // for later.
    if (sdlStarted_) window_.setRelativeMouse(on);
}

}  // namespace ws
