/*
 * Keeps the list of fingers holding one button, and marks a press when it gains its first finger
 * and a release when it loses its last. A frame runs beginFrame(), then follow() for fingers
 * already held, then capture() for new ones.
 */
#include "platform/input/VirtualButton.h"

#include <algorithm>

namespace ws {

void VirtualButton::beginFrame() {
    pressed_ = false;
    released_ = false;
}

bool VirtualButton::capture(const Touch& touch) {
    if (!touch.began || !config_.area.contains(touch.startPosition) || owns(touch.id)) return false;
    // A second finger on a held button joins the list without another press.
    if (fingers_.empty()) pressed_ = true;
    fingers_.push_back(touch.id);
    if (!touch.active()) drop(touch.id);  // a tap: pressed and released in one frame
    return true;
}

void VirtualButton::follow(const std::vector<Touch>& touches) {
    for (std::size_t i = 0; i < fingers_.size();) {
        const int id = fingers_[i];
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; });
        // drop() erases entry i and the next finger moves into that slot, so i must stay.
        if (it == touches.end() || !it->active())
            drop(id);
        else
            ++i;
    }
}

void VirtualButton::drop(int touchId) {
    std::erase(fingers_, touchId);
    if (fingers_.empty()) released_ = true;
}

void VirtualButton::release() {
    if (!fingers_.empty()) released_ = true;
    fingers_.clear();
}

bool VirtualButton::owns(int touchId) const {
    return std::find(fingers_.begin(), fingers_.end(), touchId) != fingers_.end();
}

void VirtualButton::setArea(const ScreenRect& area) {
    config_.area = area;
    release();
}

void VirtualButton::setConfig(VirtualButtonConfig config) {
    config_ = std::move(config);
    release();
}

}  // namespace ws
