#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace ws {

struct VirtualButtonView;

/// An on-screen button of the touch service declared by scene content: its widget
/// rectangle (canvas units, anchored like any widget) is the area a finger presses, and
/// `buttonName` is the virtual button it drives ("Fire1", "Jump"...), read with
/// TouchInput::button / buttonDown / buttonUp. It stays held while a finger that pressed
/// it is down, even if the finger slides off.
///
/// A child image "Face" fills the rectangle and turns `pressedColor` while held (and a
/// child text "Label" shows `label` when set), so the UI renderer draws it without
/// knowing about input. Hiding the object lets go and hides it.
///
/// Unlike a UI Button, it calls no operation: game code polls it by name. It is not a
/// raycast target, so UI widgets drawn over it take touches first.
class TouchButton : public Widget {
    WS_COMPONENT(TouchButton)
  public:
    std::string buttonName = "Fire1";
    /// Text drawn on the button; empty: none.
    std::string label;
    float labelSize = 30.f;  ///< canvas units
    Vec4 color{1.f, 1.f, 1.f, 0.3f};
    Vec4 pressedColor{1.f, 1.f, 1.f, 0.65f};
    /// Corner radius of the face; a negative value rounds it into a circle or pill.
    float cornerRadius = -1.f;

    bool held() const { return held_; }
    /// Pressed this frame.
    bool pressed() const { return pressed_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    /// Updates the look from the touch service's state. Called by InputSystem.
    void show(const VirtualButtonView& view, bool pressedThisFrame);

  private:
    void showChildren(bool on);
    bool held_ = false;
    bool pressed_ = false;
};

}  // namespace ws
