#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Widget.h"

namespace ws {

class GameObject;
class Scene;

/// A button as a player sees it now: shown (not fully transparent) on an active canvas, where
/// its transforms put it, and at least partly on the screen and inside the scroll views it sits in (a row scrolled out
/// of its list is not listed; one cut by the list's edge is listed with the part in sight).
struct ScreenButton {
    Ref<GameObject> object;
    std::string name;   ///< the object's name
    std::string label;  ///< what its captions read (plain text), joined by spaces
    Rect rect;          ///< canvas units; the part in sight (bounds, when turned)
    bool interactable = true;
    /// Another click target lies over its centre, so a press there would not reach it.
    bool covered = false;
};

/// A text a player can read now.
struct ScreenText {
    Ref<GameObject> object;
    std::string text;  ///< plain text, tags removed
    Rect rect;
};

/// What the open user interface shows, read the way QA tools and the random-input tester
/// need it: which buttons are there to be pressed, where, and what the screen says.
namespace screen_widgets {

/// Every shown button of the scene, in draw order (bottom first).
std::vector<ScreenButton> buttons(Scene& scene);
/// Every shown, non-empty text of the scene, in draw order.
std::vector<ScreenText> texts(Scene& scene);
/// Canvas units to window pixels (where pointer events arrive).
Vec2 toScreen(const Vec2& canvasPos);

}  // namespace screen_widgets
}  // namespace ws
