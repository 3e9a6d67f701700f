#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/VirtualButton.h"
#include "platform/input/VirtualJoystick.h"

namespace ws {

class TouchButton;
class TouchJoystick;
class VirtualControls;

/// Keeps the scene's TouchJoystick and TouchButton components and the touch service's
/// controls in step. Each component owns one control slot for as long as it lives; a
/// component that is off or gone leaves its slot parked (an empty area that no finger
/// can land in), and a later component may take the slot over. A control is re-placed
/// only when its pixel area or set-up really changes, so a finger on a stick is not
/// dropped by unrelated frames.
class TouchLayout {
  public:
    /// Gives the component a slot (once).
    void add(TouchJoystick& stick, VirtualControls& controls);
    void add(TouchButton& button, VirtualControls& controls);
    /// Before the controls read this frame's touches: parks slots of components that are
    /// off or gone, and re-places those whose rectangle, set-up or screen changed.
    void sync(VirtualControls& controls);
    /// After: hands each shown component its control's state.
    void show(VirtualControls& controls);
    /// Forgets every slot (the scene closed; the controls are cleared too).
    void clear(VirtualControls& controls);

  private:
    struct StickSlot {
        Ref<TouchJoystick> component;
        int index = -1;
        VirtualJoystickConfig applied;
        bool placed = false;
    };
    struct ButtonSlot {
        Ref<TouchButton> component;
        int index = -1;
        VirtualButtonConfig applied;
        bool placed = false;
    };
    std::vector<StickSlot> sticks_;
    std::vector<ButtonSlot> buttons_;
};

}  // namespace ws
