#pragma once
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/World.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/ui/ScreenWidgets.h"

/// A player's hands for end-to-end tests. Everything goes in as events pushed into the
/// world's input system, so a press takes the road a real click or tap takes: the input
/// state, the mouse standing in for a finger, the UI router, the hit test, the widget.
/// Positions are canvas units (what screen_widgets reports); they are turned into window
/// pixels here. Each step runs the frames it needs through `frames`.
class PlayerInput {
  public:
    enum class Hand {
        Mouse,   ///< the left mouse button
        Finger,  ///< a finger on a touch screen
    };
    using Frames = std::function<void(int)>;

    explicit PlayerInput(Frames frames) : frames_(std::move(frames)) {}

    static ws::InputState& state() {
        ws::InputSystem* input = ws::InputSystem::get();
        if (input == nullptr) throw std::runtime_error("PlayerInput: the world has no input system");
        return input->state();
    }
    static ws::Scene& scene() {
        ws::World* w = ws::World::current();
        if (w == nullptr || w->scene() == nullptr) throw std::runtime_error("PlayerInput: no open scene");
        return *w->scene();
    }

    /// The shown button whose object name or label reads `nameOrLabel`, if any.
    static std::optional<ws::ScreenButton> button(const std::string& nameOrLabel) {
        for (ws::ScreenButton& b : ws::screen_widgets::buttons(scene()))
            if (b.name == nameOrLabel || b.label == nameOrLabel) return std::move(b);
        return std::nullopt;
    }
    /// True when a press at the button's centre would reach it and it would take it.
    static bool pressable(const ws::ScreenButton& b) { return b.interactable && !b.covered; }

    /// Presses and releases the shown button at its centre. False, with nothing pushed,
    /// when no such button is shown or it is covered or not interactable.
    bool press(const std::string& nameOrLabel, Hand hand = Hand::Mouse) {
        const std::optional<ws::ScreenButton> b = button(nameOrLabel);
        if (!b || !pressable(*b)) return false;
        clickAt(b->rect.center(), hand);
        return true;
    }

    /// Down at `canvasPos`, a frame, up there, a frame.
    void clickAt(const ws::Vec2& canvasPos, Hand hand = Hand::Mouse) {
        down(canvasPos, hand);
        up(hand);
    }
    /// Puts the hand down at `canvasPos` and runs a frame.
    void down(const ws::Vec2& canvasPos, Hand hand = Hand::Mouse) {
        at_ = ws::screen_widgets::toScreen(canvasPos);
        if (hand == Hand::Mouse) {
            state().pushMouseMove(at_);
            state().pushMouseButtonDown(0);
        } else {
            state().pushTouchDown(kFinger, at_);
        }
        frames_(1);
    }
    /// Moves the held hand to `canvasPos` and runs a frame (a moving mouse without a
    /// pressed button is just motion).
    void moveTo(const ws::Vec2& canvasPos, Hand hand = Hand::Mouse) {
        at_ = ws::screen_widgets::toScreen(canvasPos);
        if (hand == Hand::Mouse)
            state().pushMouseMove(at_);
        else
            state().pushTouchMove(kFinger, at_);
        frames_(1);
    }
    /// Lifts the hand where it is and runs a frame.
    void up(Hand hand = Hand::Mouse) {
        if (hand == Hand::Mouse)
            state().pushMouseButtonUp(0);
        else
            state().pushTouchUp(kFinger, at_);
        frames_(1);
    }
    /// Down at `from`, `steps` moves (a frame each) to `to`, up there.
    void drag(const ws::Vec2& from, const ws::Vec2& to, int steps, Hand hand = Hand::Finger) {
        down(from, hand);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)), hand);
        up(hand);
    }
    /// A key pressed, a frame, let go, a frame.
    void key(const std::string& name) {
        state().pushKeyDown(name);
        frames_(1);
        state().pushKeyUp(name);
        frames_(1);
    }

  private:
    /// The first finger on a touch screen (SDL numbers fingers from 0).
    static constexpr int kFinger = 0;
    Frames frames_;
    ws::Vec2 at_{0.f};
};
