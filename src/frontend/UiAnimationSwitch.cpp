#include "frontend/UiAnimationSwitch.h"

// Bodies come with the UiAnimation component.
namespace ui_animation_switch {
void enable(ws::GameObject*) {}
void enable(const ws::Ref<ws::UiAnimation>&) {}
void play(ws::GameObject*) {}
void stop(ws::GameObject*) {}
}  // namespace ui_animation_switch
