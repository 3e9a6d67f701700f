/*
 * Forwards each call to the SdlInputSource it owns; that type is complete here and only
 * forward-declared in the header, so constructor and defaulted destructor must stay in this file.
 */
#include "platform/input/WindowInput.h"

#include "platform/input/detail/SdlInputSource.h"

namespace ws {

WindowInput::WindowInput() : source_(std::make_unique<SdlInputSource>()) {}
WindowInput::~WindowInput() = default;

bool WindowInput::init() {
    return source_->init();
}
void WindowInput::pump(InputState& state) {
    source_->pump(state);
}
bool WindowInput::quitRequested() const {
    return source_->quitRequested();
}
void WindowInput::setRelativeMouse(bool on) {
    source_->setRelativeMouse(on);
}
bool WindowInput::windowSystemUp() {
    return SdlInputSource::windowSystemUp();
}

}  // namespace ws
