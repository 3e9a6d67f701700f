#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/System.h"
#include "platform/input/InputState.h"
#include "platform/input/VirtualControls.h"
#include "platform/input/WindowInput.h"
#include "platform/input/scene/MenuNavigator.h"
#include "platform/input/scene/TouchLayout.h"
#include "platform/input/scene/UiTouchRouter.h"

namespace ws {

class TouchButton;
class TouchJoystick;

/// The world's input service, run first in every frame: it reads the frame's events,
/// settles keys, mouse and touches (InputState), presses and releases UI widgets under
/// fingers and the mouse, lets the on-screen sticks and buttons take the fingers left
/// over (VirtualControls, laid out from the scene's TouchJoystick and TouchButton
/// components), and leaves the rest as free touches for the game's own drags.
///
/// Game code reads it through the Input and TouchInput facades. Everything runs on real
/// time, so menus and the pause key work while the game is paused. The named buttons are
/// InputState's standard ones until the game's set-up defines its own on state().
///
/// A finger belongs to the first of these that takes it where it lands, for as long as
/// it stays down: a UI widget, then an on-screen button, then a stick. While the mouse
/// presses a widget or an on-screen control, its buttons do not count towards the named
/// buttons ("Fire1"...), so clicking a menu button does not also fire the rifle. The menu
/// keys then move and press the keyboard focus (MenuNavigator).
class InputSystem : public System {
  public:
    /// Where events come from.
    enum class Events {
        Auto,      ///< SDL once a window exists (SDL's video is up); injected events only before
        Sdl,       ///< always SDL (and injected events)
        Injected,  ///< only what is pushed onto state() (tests, the built-in player)
    };

    explicit InputSystem(Events events = Events::Auto);

    /// The current world's input service, or nullptr.
    static InputSystem* get();

    /// Push events here to fake a player ("touch the screen at x, y"); read raw state.
    InputState& state() { return state_; }
    const InputState& state() const { return state_; }
    VirtualControls& controls() { return controls_; }
    const VirtualControls& controls() const { return controls_; }

    // --- who has which finger --------------------------------------------------------
    /// True when a UI widget had the finger this frame.
    bool uiOwnsTouch(int touchId) const { return ui_.owns(touchId); }
    /// This frame's touches that no widget and no on-screen control holds.
    std::vector<Touch> freeTouches() const;
    /// The mouse's current press went to a widget or an on-screen control.
    bool mouseCaptured() const { return mouseCaptured_; }
    /// Moves the keyboard focus over the open scene's buttons (Tab, arrows, Enter, Escape).
    const MenuNavigator& menuNavigator() const { return menus_; }

    // --- named buttons and axes ----------------------------------------------------------
    /// Keyboard and mouse only, without mouse presses that a widget took. False (logged
    /// once) for a name no binding has.
    bool buttonHeld(const std::string& name) const;
    bool buttonPressed(const std::string& name) const;
    bool buttonReleased(const std::string& name) const;
    /// On-screen controls and keyboard/mouse together (what TouchInput reads).
    float combinedAxis(const std::string& name) const;
    bool combinedHeld(const std::string& name) const;
    bool combinedPressed(const std::string& name) const;
    bool combinedReleased(const std::string& name) const;

    /// Desktop aiming: hides the pointer and reports unlimited motion (windowed only).
    void setRelativeMouse(bool on);

    // --- frame -------------------------------------------------------------------------
    SystemSlot slot() const override { return SystemSlot::Input; }
    void beginFrame(World& world) override;
    void sceneClosing(World& world, Scene& scene) override;

    // --- for the components --------------------------------------------------------------
    void addControl(TouchJoystick& stick) { layout_.add(stick, controls_); }
    void addControl(TouchButton& button) { layout_.add(button, controls_); }

  private:
    enum class Query { Held, Pressed, Released };
    bool desktopButton(const std::string& name, Query q, bool quiet) const;
    bool pumpsSdl() const;

    Events events_;
    InputState state_;
    WindowInput window_;
    bool sdlStarted_ = false;
    VirtualControls controls_;
    TouchLayout layout_;
    UiTouchRouter ui_;
    MenuNavigator menus_;
    bool mouseCaptured_ = false;
    glm::vec2 screen_{0.f};
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace ws
