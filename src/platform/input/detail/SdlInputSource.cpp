/*
 * Drains SDL's event queue once a frame and rewrites each event as a push onto an InputState, with
 * key names normalised, mouse buttons renumbered and finger positions scaled to pixels. `init()`
 * has to succeed first, since `pump()` does nothing until then. `translate()` does the work for
 * both `pump()` and outside callers that poll SDL themselves, and needs no `init()`. The finger
 * map and the quit flag are the state that carries over from one event to the next.
 */
#include "platform/input/detail/SdlInputSource.h"

#include <SDL.h>

#include "platform/base/LogSink.h"
#include "platform/input/KeyNames.h"

namespace ws {

namespace {

// A key SDL has no name for gives an empty string and is reported as "unknown", so such keys share
// one name.
std::string keyName(SDL_Keycode key) {
    const char* name = SDL_GetKeyName(key);
    return (name && *name) ? normalizeKeyName(name) : "unknown";
}

// SDL counts left, middle, right as 1, 2, 3; the game uses 0 left, 1 right, 2 middle. Extra
// buttons give -1, which `translate()` swallows.
int mouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

/// Finger positions come normalised 0..1 over the window they touched.
glm::vec2 fingerPixels(const SDL_TouchFingerEvent& f, const InputState& state) {
    glm::vec2 size = state.screenSize();
    // Some touch devices report no window: the game's window is the one with the focus.
    SDL_Window* w = SDL_GetWindowFromID(f.windowID);
    if (w == nullptr) w = SDL_GetKeyboardFocus();
    if (w == nullptr) w = SDL_GetMouseFocus();
    if (w != nullptr) {
        int width = 0, height = 0;
        SDL_GetWindowSize(w, &width, &height);
        size = {float(width), float(height)};
    }
    // With no usable size the normalised position passes through unscaled. Otherwise x 0.25 in an
    // 800 wide window becomes 200.
    if (size.x <= 0.0f || size.y <= 0.0f) size = {1.0f, 1.0f};
    return {f.x * size.x, f.y * size.y};
}

}  // namespace

// SDL counts subsystem starts, so this gives back only the one `init()` took.
SdlInputSource::~SdlInputSource() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlInputSource::init() {
    if (started_) return true;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        log("[input] SDL events unavailable: ", SDL_GetError());
        return false;
    }
    started_ = true;
    return true;
}

void SdlInputSource::pump(InputState& state) {
    if (!started_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(&e, state);
}

bool SdlInputSource::windowSystemUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void SdlInputSource::setRelativeMouse(bool on) {
    if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) != 0)
        log("[input] relative mouse unavailable: ", SDL_GetError());
}

// Looks up the small id of an SDL finger, giving it one on first sight. With fingers 0 and 1 down,
// lifting 0 frees that number: the next finger becomes 0 while the other stays 1.
int SdlInputSource::fingerId(std::int64_t sdlFinger) {
    auto it = fingers_.find(sdlFinger);
    if (it != fingers_.end()) return it->second;
    // Smallest id not in use, so the first finger is 0, the second 1...
    auto used = [&](int candidate) {
        for (const auto& [finger, id] : fingers_)
            if (id == candidate) return true;
        return false;
    };
    int id = 0;
    while (used(id)) ++id;
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputSource::freeFinger(std::int64_t sdlFinger) {
    fingers_.erase(sdlFinger);
}

bool SdlInputSource::translate(const void* sdlEvent, InputState& state) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_KEYDOWN:
            // A key held down keeps sending repeats; dropping them leaves one press per real
            // press.
            if (!e.key.repeat) state.pushKeyDown(keyName(e.key.keysym.sym));
            return true;
        case SDL_KEYUP:
            state.pushKeyUp(keyName(e.key.keysym.sym));
            return true;
        case SDL_MOUSEMOTION:
            // Mouse events SDL made from a touch are dropped but still count as handled, as the
            // finger events already report that touch.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                state.pushMouseMotion({float(e.motion.x), float(e.motion.y)},
                                      {float(e.motion.xrel), float(e.motion.yrel)});
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int b = mouseButton(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || b < 0) return true;
            // Position first, so a click lands where the pointer is even without a motion event.
            state.pushMouseMotion({float(e.button.x), float(e.button.y)}, {0.0f, 0.0f});
            if (e.type == SDL_MOUSEBUTTONDOWN)
                state.pushMouseButtonDown(b);
            else
                state.pushMouseButtonUp(b);
            return true;
        }
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports its sign reversed, so -1 is turned back into +1.
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                state.pushScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
            return true;
        case SDL_FINGERDOWN:
            state.pushTouchDown(fingerId(e.tfinger.fingerId), fingerPixels(e.tfinger, state));
            return true;
        case SDL_FINGERMOTION:
            state.pushTouchMove(fingerId(e.tfinger.fingerId), fingerPixels(e.tfinger, state));
            return true;
        case SDL_FINGERUP:
            // The id is read before it is freed: after the erase, `fingerId()` would make a new
            // entry, perhaps with another number than the touch began with.
            state.pushTouchUp(fingerId(e.tfinger.fingerId), fingerPixels(e.tfinger, state));
            freeFinger(e.tfinger.fingerId);
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    state.pushResize({float(e.window.data1), float(e.window.data2)});
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Forgets the finger mappings, so numbering starts again at 0.
                    fingers_.clear();
                    state.pushFocusLost();
                    return true;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    state.pushFocusGained();
                    return true;
                default:
                    return false;
            }
        case SDL_QUIT:
            // Stays set from here on; nothing in this class clears it.
            quit_ = true;
            return true;
        default:
            return false;
    }
}

}  // namespace ws
