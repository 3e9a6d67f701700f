#pragma once

#include <string>
#include <vector>

#include "platform/input/ScreenRect.h"
#include "platform/input/Touch.h"

namespace ws {

/// Set-up of an on-screen button.
struct VirtualButtonConfig {
    ScreenRect area;   ///< fingers that land here press it
    std::string name;  ///< the virtual button it drives ("Fire1", "Jump"...)
};

/// What a renderer draws for a button.
struct VirtualButtonView {
    ScreenRect area;
    std::string name;
    bool held = false;
};

/// One on-screen button. It stays held while any finger that pressed it is
/// down, even if the finger slides off; it is released when the last lifts.
class VirtualButton {
  public:
    explicit VirtualButton(VirtualButtonConfig config) : config_(std::move(config)) {}

    /// Clears this frame's pressed/released marks (once per frame, first).
    void beginFrame();
    /// Takes `touch` if it began inside the area this frame.
    bool capture(const Touch& touch);
    /// Drops fingers that lifted, were cancelled or are missing.
    void follow(const std::vector<Touch>& touches);
    /// Lets go of every finger (a release if it was held).
    void release();
    bool owns(int touchId) const;

    bool held() const { return !fingers_.empty(); }
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    const std::string& name() const { return config_.name; }
    VirtualButtonView view() const { return {config_.area, config_.name, held()}; }
    const VirtualButtonConfig& config() const { return config_; }
    /// Moves the button (after a resize); lets go of any finger.
    void setArea(const ScreenRect& area);
    /// Replaces the set-up (a new layout or name); lets go of any finger.
    void setConfig(VirtualButtonConfig config);

  private:
    void drop(int touchId);

    VirtualButtonConfig config_;
    std::vector<int> fingers_;
    bool pressed_ = false;
    bool released_ = false;
};

}  // namespace ws
