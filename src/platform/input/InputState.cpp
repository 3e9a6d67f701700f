/*
 * Turns queued input events into a per-frame picture of keys, mouse, touches and axes. The push
 * functions only bound and queue; nothing a query reports changes until update() clears the last
 * frame's presses, releases and deltas and applies the queue in order. Queries between two updates
 * therefore all see the same frame. Key names are normalized both where they are stored and where
 * they are asked for, so the sets can be compared directly.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/base/LogSink.h"
#include "platform/input/KeyNames.h"

namespace ws {

namespace {
// Guards the three-entry mouse arrays: a button code from an event or a caller may be any int.
bool validButton(int b) {
    return b >= 0 && b < 3;
}

InputEvent event(InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    return e;
}

// What a real device can report, with room to spare: positions a little off any screen,
// a flick of the mouse, a fast spin of the wheel, a window of any real size.
constexpr float kMaxCoordinate = 100000.f;  // pixels
constexpr float kMaxMotion = 4000.f;        // pixels in one event
constexpr float kMaxScroll = 50.f;          // notches in one event
constexpr float kMaxWindow = 16384.f;       // pixels

bool finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Keeps an event inside what a device can report. A value that is not a number would
/// spread into every pose the view touches and never leave: such events are dropped.
/// Huge but finite values are clamped. False: drop the event.
bool bound(InputEvent& e) {
    // Both vectors are checked for every event type, even those that use neither.
    if (!finite(e.position) || !finite(e.motion)) return false;
    if (e.type == InputEvent::Type::Resize) {
        // A window reported with no width or height is ignored, so the last real size stays in
        // force.
        if (e.position.x < 1.f || e.position.y < 1.f) return false;
        e.position = glm::min(e.position, glm::vec2(kMaxWindow));
        return true;
    }
    e.position = glm::clamp(e.position, glm::vec2(-kMaxCoordinate), glm::vec2(kMaxCoordinate));
    // `motion` counts notches for a scroll and pixels otherwise, hence two limits: a scroll of 120
    // becomes 50, a mouse motion of 120 stays.
    const float maxMotion = e.type == InputEvent::Type::Scroll ? kMaxScroll : kMaxMotion;
    e.motion = glm::clamp(e.motion, glm::vec2(-maxMotion), glm::vec2(maxMotion));
    return true;
}
}  // namespace

InputState::InputState() {
    defineKeyAxis("Horizontal", {{"a", "left"}, {"d", "right"}});
    defineKeyAxis("Vertical", {{"s", "down"}, {"w", "up"}});
    defineButton("Fire1", {{}, {0}});
    defineButton("Fire2", {{}, {1}});
    defineButton("Fire3", {{}, {2}});
    defineButton("Jump", {{"space"}, {}});
}

// Works on a copy because bound() may clamp it. The key is stored as given, so a hand-made event
// must already carry a normalized name.
void InputState::push(const InputEvent& event) {
    InputEvent e = event;
    if (bound(e)) queue_.push_back(e);
}

void InputState::pushKeyDown(const std::string& key) {
    InputEvent e = event(InputEvent::Type::KeyDown);
    e.key = normalizeKeyName(key);
    push(e);
}

void InputState::pushKeyUp(const std::string& key) {
    InputEvent e = event(InputEvent::Type::KeyUp);
    e.key = normalizeKeyName(key);
    push(e);
}

// With the mouse at x = 10 and a move to 30 already queued, a push of 50 records a motion of 20,
// not 40; the two then add up to the full 40 in update().
void InputState::pushMouseMove(glm::vec2 position) {
    // Motion relative to where the mouse will be once the queue before this is applied.
    glm::vec2 last = mousePosition_;
    for (const InputEvent& e : queue_)
        if (e.type == InputEvent::Type::MouseMove) last = e.position;
    pushMouseMotion(position, position - last);
}

// Takes the motion separately from the position, so the delta can grow while the position stays
// put.
void InputState::pushMouseMotion(glm::vec2 position, glm::vec2 motion) {
    InputEvent e = event(InputEvent::Type::MouseMove);
    e.position = position;
    e.motion = motion;
    push(e);
}

void InputState::pushMouseButtonDown(int button) {
    InputEvent e = event(InputEvent::Type::MouseButtonDown);
    e.code = button;
    push(e);
}

void InputState::pushMouseButtonUp(int button) {
    InputEvent e = event(InputEvent::Type::MouseButtonUp);
    e.code = button;
    push(e);
}

void InputState::pushScroll(float notches) {
    InputEvent e = event(InputEvent::Type::Scroll);
    e.motion = {0.0f, notches};
    push(e);
}

void InputState::pushTouchDown(int id, glm::vec2 position) {
    InputEvent e = event(InputEvent::Type::TouchDown);
    e.code = id;
    e.position = position;
    push(e);
}

void InputState::pushTouchMove(int id, glm::vec2 position) {
    InputEvent e = event(InputEvent::Type::TouchMove);
    e.code = id;
    e.position = position;
    push(e);
}

void InputState::pushTouchUp(int id, glm::vec2 position) {
    InputEvent e = event(InputEvent::Type::TouchUp);
    e.code = id;
    e.position = position;
    push(e);
}

void InputState::pushTouchCancel(int id) {
    InputEvent e = event(InputEvent::Type::TouchCancel);
    e.code = id;
    push(e);
}

void InputState::pushFocusLost() {
    push(event(InputEvent::Type::FocusLost));
}

void InputState::pushFocusGained() {
    push(event(InputEvent::Type::FocusGained));
}

void InputState::pushResize(glm::vec2 size) {
    InputEvent e = event(InputEvent::Type::Resize);
    e.position = size;
    push(e);
}

void InputState::update(float realDt) {
    // Presses, releases and deltas last for one update, so they are emptied before any new event
    // is applied.
    keysPressed_.clear();
    keysReleased_.clear();
    mousePressed_ = {};
    mouseReleased_ = {};
    mouseDelta_ = glm::vec2(0.0f);
    scroll_ = 0.0f;
    tracker_.beginFrame();

    std::vector<InputEvent> events;
    // Takes the whole queue first: an event pushed from here on waits for the next update.
    events.swap(queue_);
    for (const InputEvent& e : events) apply(e);

    tracker_.finishFrame();
    for (auto& [name, axis] : keyAxes_) {
        auto any = [&](const std::vector<std::string>& keys) {
            return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return keysHeld_.count(k) != 0; });
        };
        // Opposite keys held together cancel to 0. This runs after the events, so a key pressed
        // and let go within one update leaves the axis at 0, though wasKeyPressed() reports it.
        const float raw = (any(axis.config().positive) ? 1.0f : 0.0f) - (any(axis.config().negative) ? 1.0f : 0.0f);
        axis.update(raw, realDt);
    }
    ++frame_;
}

void InputState::apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
            // insert() succeeds only for a key not yet held, so the repeats of a held key are not
            // new presses.
            if (keysHeld_.insert(e.key).second) keysPressed_.insert(e.key);
            break;
        case T::KeyUp:
            // An "up" for a key not held, such as one already released by a focus loss, is no
            // release.
            if (keysHeld_.erase(e.key)) keysReleased_.insert(e.key);
            break;
        case T::MouseMove:
            mousePosition_ = e.position;
            // Several moves in one frame add their motions, while the last position wins.
            mouseDelta_ += e.motion;
            if (tracker_.isDown(kMouseTouchId)) tracker_.move(kMouseTouchId, e.position);
            break;
        case T::MouseButtonDown:
            if (!validButton(e.code) || mouseHeld_[e.code]) break;
            mouseHeld_[e.code] = mousePressed_[e.code] = true;
            // The left button stands in for a finger only when no real touch exists. It goes down
            // at the last applied mouse position, so a move must be queued ahead of its click.
            if (e.code == 0 && mouseAsTouch_ && !tracker_.hasRealTouch())
                tracker_.down(kMouseTouchId, mousePosition_, true);
            break;
        case T::MouseButtonUp:
            if (!validButton(e.code) || !mouseHeld_[e.code]) break;
            mouseHeld_[e.code] = false;
            mouseReleased_[e.code] = true;
            // Sent whatever `mouseAsTouch_` says, so it can also come for a mouse touch that never
            // went down.
            if (e.code == 0) tracker_.up(kMouseTouchId, mousePosition_);
            break;
        case T::Scroll:
            scroll_ += e.motion.y;
            break;
        case T::TouchDown:
            tracker_.down(e.code, e.position);
            break;
        case T::TouchMove:
            tracker_.move(e.code, e.position);
            break;
        case T::TouchUp:
            tracker_.up(e.code, e.position);
            break;
        case T::TouchCancel:
            tracker_.cancel(e.code);
            break;
        case T::FocusLost:
            focused_ = false;
            releaseEverything();
            break;
        case T::FocusGained:
            focused_ = true;
            break;
        case T::Resize:
            screenSize_ = e.position;
            break;
    }
}

// Held keys and buttons are reported as released for this frame, but touches are cancelled, not
// lifted. Presses made earlier in the same update stay reported.
void InputState::releaseEverything() {
    // Keys let go while another window had focus never send their "up": let
    // go of everything now so nothing sticks.
    for (const std::string& k : keysHeld_) keysReleased_.insert(k);
    keysHeld_.clear();
    for (int b = 0; b < 3; ++b)
        if (mouseHeld_[b]) {
            mouseHeld_[b] = false;
            mouseReleased_[b] = true;
        }
    tracker_.cancelAll();
}

bool InputState::isKeyHeld(const std::string& key) const {
    return keysHeld_.count(normalizeKeyName(key)) != 0;
}
bool InputState::wasKeyPressed(const std::string& key) const {
    return keysPressed_.count(normalizeKeyName(key)) != 0;
}
bool InputState::wasKeyReleased(const std::string& key) const {
    return keysReleased_.count(normalizeKeyName(key)) != 0;
}

// The range test comes first, so an unknown button answers false and never indexes the array.
bool InputState::isMouseButtonHeld(int button) const {
    return validButton(button) && mouseHeld_[button];
}
bool InputState::wasMouseButtonPressed(int button) const {
    return validButton(button) && mousePressed_[button];
}
bool InputState::wasMouseButtonReleased(int button) const {
    return validButton(button) && mouseReleased_[button];
}

// Logs each name once, as queries may run every frame; axes and buttons share the set. The
// constant false lets button queries return the call directly.
bool InputState::warnUnknown(const char* what, const std::string& name) const {
    if (warned_.insert(name).second) log("[input] unknown ", what, " '", name, "'");
    return false;
}

// The mouse names here must match those axisRaw() handles.
bool InputState::hasAxis(const std::string& name) const {
    return name == "Mouse X" || name == "Mouse Y" || name == "Mouse ScrollWheel" || keyAxes_.count(name) != 0;
}

float InputState::axisRaw(const std::string& name) const {
    if (name == "Mouse X") return mouseDelta_.x * mouseScale_;
    // Pixels count downwards, so the sign is turned: 10 pixels up arrives as -10 and reads as 10
    // times the scale.
    if (name == "Mouse Y") return -mouseDelta_.y * mouseScale_;
    if (name == "Mouse ScrollWheel") return scroll_ * scrollScale_;
    auto it = keyAxes_.find(name);
    if (it == keyAxes_.end()) return warnUnknown("axis", name), 0.0f;
    return it->second.raw();
}

// Key axes give the value their KeyAxis keeps over time; mouse axes have none and fall through to
// the raw reading, as do unknown names, which get the warning there.
float InputState::axis(const std::string& name) const {
    auto it = keyAxes_.find(name);
    return it == keyAxes_.end() ? axisRaw(name) : it->second.value();
}

// Redefining a name puts a new KeyAxis in place of the old one, along with the value it had built
// up.
void InputState::defineKeyAxis(const std::string& name, KeyAxisConfig config) {
    for (auto& k : config.negative) k = normalizeKeyName(k);
    for (auto& k : config.positive) k = normalizeKeyName(k);
    keyAxes_.insert_or_assign(name, KeyAxis(std::move(config)));
}

// Normalized here because the button queries look these names up in the key sets as they stand.
void InputState::defineButton(const std::string& name, ButtonBinding binding) {
    for (auto& k : binding.keys) k = normalizeKeyName(k);
    buttons_[name] = std::move(binding);
}

// Null for an unknown name, without a warning. The pointer refers to the stored binding, not a
// copy.
const ButtonBinding* InputState::buttonBinding(const std::string& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

bool InputState::isButtonHeld(const std::string& name) const {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) return warnUnknown("button", name);
    for (const auto& k : it->second.keys)
        if (keysHeld_.count(k)) return true;
    for (int b : it->second.mouseButtons)
        if (isMouseButtonHeld(b)) return true;
    return false;
}

// Each bound input counts by itself: pressing a second one while the first is held is another
// press.
bool InputState::wasButtonPressed(const std::string& name) const {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) return warnUnknown("button", name);
    for (const auto& k : it->second.keys)
        if (keysPressed_.count(k)) return true;
    for (int b : it->second.mouseButtons)
        if (wasMouseButtonPressed(b)) return true;
    return false;
}

// Likewise, letting go of one bound input is a release even while another keeps isButtonHeld()
// true.
bool InputState::wasButtonReleased(const std::string& name) const {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) return warnUnknown("button", name);
    for (const auto& k : it->second.keys)
        if (keysReleased_.count(k)) return true;
    for (int b : it->second.mouseButtons)
        if (wasMouseButtonReleased(b)) return true;
    return false;
}

}  // namespace ws
