#pragma once
#include <string>
#include <vector>

#include "platform/ui/Binding.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Widget.h"

namespace ws {

/// A pressable widget. A click (down and up on it) while interactable calls its bound
/// operations in order. `pressed` is true while a pointer holds it (press feedback).
class Button : public Widget, public PointerHandler {
    WS_COMPONENT(Button)
  public:
    Button() { raycastTarget = true; }
    bool interactable = true;
    /// The screen's way back (close, cancel, "no"): Escape presses it while it is shown.
    bool isBack = false;
    std::vector<OpBinding> onClick;
    bool pressed() const { return pressed_; }
    /// The keyboard focus is on it and shown (the painter rings it).
    bool focused() const { return focused_; }
    void setFocused(bool on) { focused_ = on; }

    /// Binds `op` of the components on `target`.
    Button& bind(GameObject& target, std::string op, OpArg arg = {});

    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;
    void onDisable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
    bool focused_ = false;
};

}  // namespace ws
