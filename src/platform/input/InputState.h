#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/KeyAxis.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchTracker.h"

namespace ws {

/// Keys and mouse buttons behind a named button ("Fire1", "Jump").
struct ButtonBinding {
    std::vector<std::string> keys;
    std::vector<int> mouseButtons;  ///< 0 left, 1 right, 2 middle
};

/// What the player is doing with keyboard, mouse and fingers this frame.
///
/// Events are queued with the push...() calls at any time (from
/// SdlInputSource, or directly by tests: "touch the screen at x, y") and take
/// effect together at the next update(), called once per frame before the
/// game reads anything. "Pressed" and "released" then hold for exactly that
/// frame; a press and release within one frame report both, with the key not held.
///
/// Screen positions are window pixels, origin at the top-left, y down.
/// Axes follow game convention instead: "Mouse Y" and "Vertical" are
/// positive upwards / forwards.
///
/// Named axes: "Mouse X", "Mouse Y" (mouse motion × mouse axis scale),
/// "Mouse ScrollWheel" (wheel notches × scroll scale), "Horizontal" (a/d and
/// left/right arrows), "Vertical" (w/s and up/down), smoothed (axis()) or raw
/// (axisRaw()). Named buttons: "Fire1" left mouse, "Fire2" right mouse,
/// "Fire3" middle mouse, "Jump" space. More can be defined.
///
/// The mouse acts as one finger (id kMouseTouchId) when its left button goes
/// down while no real finger is on the screen.
class InputState {
  public:
    InputState();

    // ---- events: queued, applied at the next update() -------------------
    void push(const InputEvent& event);
    void pushKeyDown(const std::string& key);
    void pushKeyUp(const std::string& key);
    /// The mouse moved to `position`; the motion is taken from the last position.
    void pushMouseMove(glm::vec2 position);
    /// The mouse moved to `position`, by `motion` (which also counts when the
    /// pointer is held in place, as in relative mouse mode).
    void pushMouseMotion(glm::vec2 position, glm::vec2 motion);
    void pushMouseButtonDown(int button);
    void pushMouseButtonUp(int button);
    /// Wheel notches, positive away from the user.
    void pushScroll(float notches);
    void pushTouchDown(int id, glm::vec2 position);
    void pushTouchMove(int id, glm::vec2 position);
    void pushTouchUp(int id, glm::vec2 position);
    void pushTouchCancel(int id);
    void pushFocusLost();
    void pushFocusGained();
    void pushResize(glm::vec2 size);

    /// Applies the queued events and eases the axes. `realDt` is unscaled
    /// seconds since the last frame (input keeps working while the game is paused).
    void update(float realDt);

    // ---- keys --------------------------------------------------------------
    bool isKeyHeld(const std::string& key) const;
    bool wasKeyPressed(const std::string& key) const;
    bool wasKeyReleased(const std::string& key) const;

    // ---- mouse -------------------------------------------------------------
    /// 0 left, 1 right, 2 middle.
    bool isMouseButtonHeld(int button) const;
    bool wasMouseButtonPressed(int button) const;
    bool wasMouseButtonReleased(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    /// Pixels moved this frame, y down.
    glm::vec2 mouseDelta() const { return mouseDelta_; }
    /// Wheel notches this frame, positive away from the user.
    float scrollDelta() const { return scroll_; }

    // ---- touches -----------------------------------------------------------
    /// Fingers this frame, including ones that ended or were cancelled this
    /// frame, and the mouse standing in for one.
    const std::vector<Touch>& touches() const { return tracker_.touches(); }
    int touchCount() const { return int(tracker_.touches().size()); }
    /// Null when no finger with `id` is in this frame.
    const Touch* findTouch(int id) const { return tracker_.find(id); }
    void setMouseActsAsTouch(bool on) { mouseAsTouch_ = on; }

    // ---- named axes and buttons ---------------------------------------------
    /// Smoothed value; 0 (logged once) for an unknown name.
    float axis(const std::string& name) const;
    /// Unsmoothed: -1/0/+1 for key axes; mouse axes are never smoothed.
    float axisRaw(const std::string& name) const;
    bool hasAxis(const std::string& name) const;
    void defineKeyAxis(const std::string& name, KeyAxisConfig config);
    /// Pixels of mouse motion to axis units (default 0.1).
    void setMouseAxisScale(float scale) { mouseScale_ = scale; }
    /// Wheel notches to axis units (default 0.1).
    void setScrollAxisScale(float scale) { scrollScale_ = scale; }

    bool isButtonHeld(const std::string& name) const;
    bool wasButtonPressed(const std::string& name) const;
    bool wasButtonReleased(const std::string& name) const;
    bool hasButton(const std::string& name) const { return buttons_.count(name) != 0; }
    void defineButton(const std::string& name, ButtonBinding binding);
    /// The keys and mouse buttons behind `name`, or null.
    const ButtonBinding* buttonBinding(const std::string& name) const;

    // ---- window ------------------------------------------------------------
    glm::vec2 screenSize() const { return screenSize_; }
    bool hasFocus() const { return focused_; }
    /// Updates so far.
    long frameCount() const { return frame_; }

  private:
    void apply(const InputEvent& e);
    void releaseEverything();
    bool warnUnknown(const char* what, const std::string& name) const;

    std::vector<InputEvent> queue_;
    std::unordered_set<std::string> keysHeld_, keysPressed_, keysReleased_;
    std::array<bool, 3> mouseHeld_{}, mousePressed_{}, mouseReleased_{};
    glm::vec2 mousePosition_{0.0f}, mouseDelta_{0.0f};
    float scroll_ = 0.0f;
    TouchTracker tracker_;
    bool mouseAsTouch_ = true;
    std::map<std::string, KeyAxis> keyAxes_;
    std::map<std::string, ButtonBinding> buttons_;
    float mouseScale_ = 0.1f;
    float scrollScale_ = 0.1f;
    glm::vec2 screenSize_{0.0f};
    bool focused_ = true;
    long frame_ = 0;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace ws
