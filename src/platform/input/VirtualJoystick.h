#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/ScreenRect.h"
#include "platform/input/Touch.h"

namespace ws {

/// Set-up of an on-screen stick.
struct VirtualJoystickConfig {
    ScreenRect area;                            ///< a finger that lands here takes the stick
    float radius = 80.0f;                       ///< knob travel for full deflection, pixels
    float deadZone = 0.1f;                      ///< share of the radius (0..1) that still reads 0
    std::string horizontalAxis = "Horizontal";  ///< axis fed with x (right +); empty: none
    std::string verticalAxis = "Vertical";      ///< axis fed with y (up +); empty: none
    bool dynamicBase = true;  ///< the base jumps under the finger; otherwise it stays at the rest position
    std::optional<glm::vec2> restPosition;  ///< where the idle base sits; the area's centre if unset
};

/// What a renderer draws for a stick, in screen pixels (y down).
struct VirtualJoystickView {
    ScreenRect area;
    glm::vec2 base{0.0f};
    glm::vec2 knob{0.0f};  ///< never farther than `radius` from the base
    float radius = 0.0f;
    bool active = false;  ///< a finger holds it
};

/// One on-screen stick driven by one finger at a time.
class VirtualJoystick {
  public:
    explicit VirtualJoystick(VirtualJoystickConfig config);

    /// Takes `touch` if the stick is free and the touch began inside the
    /// area. A tap that also ended this frame is taken and let go at once.
    bool capture(const Touch& touch);
    /// Follows the held finger through this frame's touches; lets go and
    /// recentres when it lifts, is cancelled or is missing.
    void follow(const std::vector<Touch>& touches);
    /// Lets go and recentres.
    void release();
    bool owns(int touchId) const { return finger_ && *finger_ == touchId; }

    /// Deflection: x right, y up; length 0..1 with the dead zone taken out.
    glm::vec2 value() const { return value_; }
    VirtualJoystickView view() const;
    const VirtualJoystickConfig& config() const { return config_; }
    /// Moves the stick (after a resize); lets go of any finger.
    void setArea(const ScreenRect& area, std::optional<glm::vec2> restPosition = std::nullopt);
    /// Replaces the whole set-up (a new layout or axis names); lets go of any finger.
    void setConfig(VirtualJoystickConfig config);

  private:
    glm::vec2 rest() const;
    void aim(glm::vec2 fingerPosition);

    VirtualJoystickConfig config_;
    std::optional<int> finger_;
    glm::vec2 base_{0.0f};
    glm::vec2 knob_{0.0f};
    glm::vec2 value_{0.0f};
};

}  // namespace ws
