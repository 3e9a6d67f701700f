#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/InputState.h"
#include "platform/input/Touch.h"

namespace ws {

class GameObject;
class Scene;

/// Hands touches (and the mouse standing in for one) to the user interface: a finger
/// that lands on a raycast-target widget presses it (UiEvents::pointerDown at the canvas
/// position), and lifting it releases it (UiEvents::pointerUp, a click when it is still
/// over the widget). A cancelled finger lets go without a click. Such a finger belongs
/// to the UI from the frame it lands to the frame it lifts, so neither the on-screen
/// controls nor the game's free-look drag see it.
///
/// A finger that lands in a scroll view and then moves further than a small slop drags
/// the list instead: the widget it landed on is let go without a click, and the list
/// follows the finger until it lifts. A tap that stays within the slop still clicks.
/// The mouse wheel and the paging keys scroll the list under the pointer (see scroll()).
class UiTouchRouter {
  public:
    /// Routes this frame's touches (pixels, y down) into `scene`, which may be null.
    void route(Scene* scene, const std::vector<Touch>& touches);
    /// True when the UI had the finger `touchId` this frame (including the frame it lifted).
    bool owns(int touchId) const;
    /// The fingers the UI had this frame.
    const std::vector<int>& owned() const { return owned_; }
    /// Wheel notches and the keys "pageup", "pagedown", "home" and "end" of this frame,
    /// for the scroll view under the mouse (else the top-most shown one).
    void scroll(Scene* scene, const InputState& state);
    /// Canvas units a finger moves before a press in a scroll view becomes a drag.
    static constexpr float kDragSlop = 12.f;
    /// Lets go of everything without clicks (the scene is closing).
    void clear();

  private:
    struct Press {
        Ref<GameObject> target;  ///< the widget's handler; empty for a widget that only blocks
        Ref<GameObject> list;    ///< the scroll view it landed in, if any
        bool dragging = false;   ///< past the slop: moving the list, no click any more
    };
    void drag(Press& press, const Touch& touch);
    void finish(Scene& scene, const Touch& touch);

    std::unordered_map<int, Press> presses_;
    std::vector<int> owned_;
};

}  // namespace ws
