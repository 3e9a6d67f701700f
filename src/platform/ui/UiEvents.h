#pragma once
#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/ui/Pointer.h"

namespace ws {

class GameObject;
class Scene;

/// Routes pointer presses to the widget under them: the top-most drawn object (see
/// draw_order) with any active widget that is a raycast target there, then up its parents
/// to the first object with a pointer handler. Click targets are buttons and the panels
///  that block what is behind them (a modal dialog's backing); rims, captions and
/// pictures are no raycast targets, so a press goes through them to what they decorate.
class UiEvents {
  public:
    /// A pointer went down at `canvasPos`. Returns the object that took it, or nullptr.
    static GameObject* pointerDown(Scene& scene, int pointerId, const Vec2& canvasPos);
    static void pointerUp(Scene& scene, int pointerId, const Vec2& canvasPos);
    /// The top-most raycast-target widget at the position (nullptr when none).
    static GameObject* hit(Scene& scene, const Vec2& canvasPos);
    /// The object whose pointer handlers a press at the position reaches (nullptr when none).
    static GameObject* handlerAt(Scene& scene, const Vec2& canvasPos);

    /// Presses and releases on `object` directly (what a finger tapping it does).
    static void tap(GameObject& object);
    static void down(GameObject& object, int pointerId = -1);
    static void up(GameObject& object, int pointerId = -1);
};

}  // namespace ws
