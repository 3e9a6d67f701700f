/*
 * Shares each frame's touches out among on-screen buttons and sticks, and answers queries by name.
 * update() clears the buttons' one-frame marks, records the fingers already held, lets the
 * controls follow them, and only then offers newly landed ones. The queries read what that pass
 * left behind, so it has to run after InputState::update() and before they are asked. claimed_
 * remembers which fingers belonged to a control in the frame, even ones it has since let go, and
 * so separates them from the touches left to the game.
 */
#include "platform/input/VirtualControls.h"

#include <algorithm>

namespace ws {

int VirtualControls::addJoystick(VirtualJoystickConfig config) {
    joysticks_.emplace_back(std::move(config));
    return int(joysticks_.size()) - 1;
}

int VirtualControls::addButton(VirtualButtonConfig config) {
    buttons_.emplace_back(std::move(config));
    return int(buttons_.size()) - 1;
}

void VirtualControls::clear() {
    joysticks_.clear();
    buttons_.clear();
}

// The sign is tested before the cast, so -1 gives null instead of becoming a huge std::size_t.
VirtualJoystick* VirtualControls::joystick(int index) {
    return index >= 0 && index < int(joysticks_.size()) ? &joysticks_[std::size_t(index)] : nullptr;
}

VirtualButton* VirtualControls::button(int index) {
    return index >= 0 && index < int(buttons_.size()) ? &buttons_[std::size_t(index)] : nullptr;
}

void VirtualControls::releaseAll() {
    for (VirtualJoystick& j : joysticks_) j.release();
    for (VirtualButton& b : buttons_) b.release();
}

void VirtualControls::setEnabled(bool enabled) {
    // Only the change from on to off lets go. Buttons held at that moment report a release until
    // the next update() clears the mark.
    if (enabled_ && !enabled) {
        releaseAll();
        claimed_.clear();
    }
    enabled_ = enabled;
}

void VirtualControls::update(const InputState& input, const std::vector<int>& reserved) {
    for (VirtualButton& b : buttons_) b.beginFrame();
    claimed_.clear();
    // Marks and claims are cleared before this return, so a switched-off frame shows no press or
    // release and leaves every touch free.
    if (!enabled_) return;
    const std::vector<Touch>& touches = input.touches();
    // A finger lifting off a control this frame is still the control's, so
    // the game does not see it end as a free touch.
    for (const Touch& t : touches)
        if (holds(t.id)) claimed_.push_back(t.id);
    // Following comes before capturing, so a stick whose finger lifted this frame can take another
    // one that landed in the same frame.
    for (VirtualButton& b : buttons_) b.follow(touches);
    for (VirtualJoystick& j : joysticks_) j.follow(touches);
    for (const Touch& t : touches) {
        if (!t.began || holds(t.id) || std::find(reserved.begin(), reserved.end(), t.id) != reserved.end()) continue;
        bool taken = false;
        // Once a control accepts, taken stops the search, so one finger never drives two
        // overlapping controls.
        for (VirtualButton& b : buttons_)
            if (!taken) taken = b.capture(t);
        for (VirtualJoystick& j : joysticks_)
            if (!taken) taken = j.capture(t);
        // Recorded here because capture() lets go of a quick tap at once, after which holds()
        // would no longer find it.
        if (taken) claimed_.push_back(t.id);
    }
}

float VirtualControls::axis(const std::string& name) const {
    float sum = 0.0f;
    for (const VirtualJoystick& j : joysticks_) {
        if (j.config().horizontalAxis == name) sum += j.value().x;
        if (j.config().verticalAxis == name) sum += j.value().y;
    }
    // Two sticks at 0.7 and 0.6 on the same name sum to 1.3, which gives 1.
    return std::clamp(sum, -1.0f, 1.0f);
}

bool VirtualControls::hasAxis(const std::string& name) const {
    return std::any_of(joysticks_.begin(), joysticks_.end(), [&](const VirtualJoystick& j) {
        return j.config().horizontalAxis == name || j.config().verticalAxis == name;
    });
}

bool VirtualControls::isButtonHeld(const std::string& name) const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [&](const VirtualButton& b) { return b.name() == name && b.held(); });
}

bool VirtualControls::wasButtonPressed(const std::string& name) const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [&](const VirtualButton& b) { return b.name() == name && b.pressed(); });
}

bool VirtualControls::wasButtonReleased(const std::string& name) const {
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [&](const VirtualButton& b) { return b.name() == name && b.released(); });
}

bool VirtualControls::hasButton(const std::string& name) const {
    return std::any_of(buttons_.begin(), buttons_.end(), [&](const VirtualButton& b) { return b.name() == name; });
}

float VirtualControls::combinedAxis(const std::string& name, const InputState& input) const {
    // Asking hasAxis() first keeps a name that only a stick feeds from being logged as unknown.
    const float desktop = input.hasAxis(name) ? input.axis(name) : 0.0f;
    return std::clamp(axis(name) + desktop, -1.0f, 1.0f);
}

bool VirtualControls::combinedButtonHeld(const std::string& name, const InputState& input) const {
    return isButtonHeld(name) || (input.hasButton(name) && input.isButtonHeld(name));
}

bool VirtualControls::combinedButtonPressed(const std::string& name, const InputState& input) const {
    return wasButtonPressed(name) || (input.hasButton(name) && input.wasButtonPressed(name));
}

bool VirtualControls::combinedButtonReleased(const std::string& name, const InputState& input) const {
    return wasButtonReleased(name) || (input.hasButton(name) && input.wasButtonReleased(name));
}

bool VirtualControls::ownsTouch(int touchId) const {
    return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
}

bool VirtualControls::holds(int touchId) const {
    return std::any_of(buttons_.begin(), buttons_.end(), [&](const VirtualButton& b) { return b.owns(touchId); }) ||
           std::any_of(joysticks_.begin(), joysticks_.end(), [&](const VirtualJoystick& j) { return j.owns(touchId); });
}

// Filters by the claims of the latest update(), so pass the same input state that update() was
// given, in the same frame.
std::vector<Touch> VirtualControls::freeTouches(const InputState& input) const {
    std::vector<Touch> out;
    for (const Touch& t : input.touches())
        if (!ownsTouch(t.id)) out.push_back(t);
    return out;
}

std::vector<VirtualJoystickView> VirtualControls::joystickViews() const {
    std::vector<VirtualJoystickView> out;
    for (const VirtualJoystick& j : joysticks_) out.push_back(j.view());
    return out;
}

std::vector<VirtualButtonView> VirtualControls::buttonViews() const {
    std::vector<VirtualButtonView> out;
    for (const VirtualButton& b : buttons_) out.push_back(b.view());
    return out;
}

}  // namespace ws
