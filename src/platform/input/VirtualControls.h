#pragma once

#include <string>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/input/VirtualButton.h"
#include "platform/input/VirtualJoystick.h"

namespace ws {

/// The touch-input service: on-screen sticks and buttons behind named
/// virtual axes and buttons, so game code asks for "Horizontal" or "Jump"
/// and gets the same answer from a finger as from a key.
///
/// Each frame, after InputState::update(), call update(input). A finger that
/// touches down inside a control belongs to it until it lifts; buttons are
/// offered a new finger before sticks, each in the order added. Fingers no
/// control took are left for the game (freeTouches()), e.g. to drag the view.
/// Several fingers work at once: one on a stick, another on a fire button.
///
/// Controls are kept in the order added and stay until clear(); the indices
/// returned by add...() name them. Coordinates are window pixels, y down.
class VirtualControls {
  public:
    /// Returns the stick's index.
    int addJoystick(VirtualJoystickConfig config);
    /// Returns the button's index.
    int addButton(VirtualButtonConfig config);
    void clear();
    /// Null for a bad index. Valid until the next add...() or clear().
    VirtualJoystick* joystick(int index);
    VirtualButton* button(int index);
    int joystickCount() const { return int(joysticks_.size()); }
    int buttonCount() const { return int(buttons_.size()); }

    /// Switched off (a pause menu, a cut-scene), every control lets go and
    /// ignores fingers; the views report nothing held.
    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    /// Reads this frame's touches. Fingers listed in `reserved` (already taken by
    /// something drawn on top, such as a UI button) are never captured.
    void update(const InputState& input, const std::vector<int>& reserved = {});

    // ---- touch only ---------------------------------------------------------
    /// Sum of the sticks feeding `name`, each component clamped to -1..1; 0 if none does.
    float axis(const std::string& name) const;
    bool hasAxis(const std::string& name) const;
    bool isButtonHeld(const std::string& name) const;
    /// True in exactly the one frame the button went down.
    bool wasButtonPressed(const std::string& name) const;
    /// True in exactly the one frame the last finger left it.
    bool wasButtonReleased(const std::string& name) const;
    bool hasButton(const std::string& name) const;

    // ---- touch and desktop together ------------------------------------------
    /// Stick plus keyboard/mouse axis of the same name, clamped to -1..1.
    float combinedAxis(const std::string& name, const InputState& input) const;
    bool combinedButtonHeld(const std::string& name, const InputState& input) const;
    bool combinedButtonPressed(const std::string& name, const InputState& input) const;
    bool combinedButtonReleased(const std::string& name, const InputState& input) const;

    // ---- sharing the screen ----------------------------------------------------
    /// True when a control had the finger `touchId` this frame (including
    /// the frame it lifted off the control).
    bool ownsTouch(int touchId) const;
    /// This frame's touches that no control holds.
    std::vector<Touch> freeTouches(const InputState& input) const;

    // ---- drawing ----------------------------------------------------------------
    std::vector<VirtualJoystickView> joystickViews() const;
    std::vector<VirtualButtonView> buttonViews() const;

  private:
    void releaseAll();
    bool holds(int touchId) const;

    std::vector<VirtualJoystick> joysticks_;
    std::vector<VirtualButton> buttons_;
    std::vector<int> claimed_;  ///< fingers the controls had this frame
    bool enabled_ = true;
};

}  // namespace ws
