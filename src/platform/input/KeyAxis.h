#pragma once

#include <string>
#include <vector>

namespace ws {

/// Which keys drive a key axis and how it eases: the value glides towards
/// the keys' direction and back to rest instead of jumping, the way game
/// movement input usually feels.
struct KeyAxisConfig {
    std::vector<std::string> negative;  ///< keys for -1 (e.g. "a", "left")
    std::vector<std::string> positive;  ///< keys for +1 (e.g. "d", "right")
    float sensitivity = 3.0f;           ///< units per second towards the pressed direction
    float gravity = 3.0f;               ///< units per second back to 0 with no key held
    bool snap = true;                   ///< pressing the opposite way jumps through 0 at once
};

/// One smoothed axis fed once per frame with its raw direction.
class KeyAxis {
  public:
    explicit KeyAxis(KeyAxisConfig config = {});
    /// `raw` is -1, 0 or +1 from the keys; `dt` real seconds since the last frame.
    void update(float raw, float dt);
    /// Smoothed, -1..1.
    float value() const { return value_; }
    /// This frame's key direction, -1, 0 or +1.
    float raw() const { return raw_; }
    const KeyAxisConfig& config() const { return config_; }

  private:
    KeyAxisConfig config_;
    float value_ = 0.0f;
    float raw_ = 0.0f;
};

}  // namespace ws
