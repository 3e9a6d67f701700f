#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/ScreenWidgets.h"

namespace ws {

class GameObject;
class InputState;
class Scene;

/// Menus by keyboard, on every screen without the screen's own code: the focus moves over
/// the buttons a press could reach now (shown, interactable and not covered, so a modal
/// dialog keeps it inside itself), the way a desktop or controller player expects.
///
/// - Tab and Shift+Tab step through them in reading order (rows top to bottom, each row
///   left to right), wrapping round.
/// - The arrow keys go to the nearest button that way (none that way: it stays).
/// - Enter, keypad Enter and Space press the focused button once, through the button's
///   own press path, as a tap would.
/// - Escape presses the shown button marked `isBack`, if there is one.
///
/// Nothing is focused or drawn until the first of these keys (that one only shows the
/// focus, on the first button, and presses nothing), and a mouse press or a finger hides
/// it again, so pointer players see nothing new. The keys do nothing while no button is
/// reachable, and buttons on a canvas with `keyNavigation` off are left alone (a play
/// screen whose game reads arrows or Space).
class MenuNavigator {
  public:
    /// Reads this frame's keys and moves or presses. `scene` may be null.
    void update(Scene* scene, const InputState& input);
    /// The focused button's object while the focus is shown, else nullptr.
    GameObject* focused() const;
    /// Forgets the focus (the scene is closing).
    void clear();

    /// The buttons the keys can reach, in reading order.
    static std::vector<ScreenButton> targets(Scene& scene);

  private:
    void setFocus(GameObject* object);

    Ref<GameObject> focus_;
    bool shown_ = false;
};

}  // namespace ws
