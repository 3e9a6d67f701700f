#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Pointer.h"

/// An on-screen touch button that scene controls can poll each frame like a key:
/// held, pressed last frame, released last frame.
class MyButton : public ws::Component, public ws::PointerHandler {
    WS_COMPONENT(MyButton)
  public:
    /// The button is held down now.
    bool state = false;
    /// Frame number of the last pointer-down; -1 before the first.
    int lastPressed = -1;
    /// Frame number of the last pointer-up; -1 before the first.
    int LastReleased = -1;

    void onPointerDown(const ws::PointerEvent&) override;
    void onPointerUp(const ws::PointerEvent&) override;

    bool GetButton() const { return state; }
    /// True in the frame after the one the press arrived in.
    bool GetButtonDown() const;
    /// True in the frame after the one the release arrived in.
    bool GetButtonUp() const;
    bool GetButton_() const { return GetButton(); }
    bool GetButtonDown_() const { return GetButtonDown(); }
    bool GetButtonUp_() const { return GetButtonUp(); }
};
