#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiAnimation.h"

/// The three ways the menus drive a widget's UiAnimation; each does nothing for an empty
/// object or one without a UiAnimation.
namespace ui_animation_switch {
/// Switches the object's animation on; one that was on already plays again from the start.
void enable(ws::GameObject* object);
/// Switches the object's animation off (it stops and the widget is at rest).
void disable(ws::GameObject* object);
/// Switches an animation on, replaying it from the start if it was on already.
void enable(const ws::Ref<ws::UiAnimation>& animation);
/// Plays the object's animation from the start.
void play(ws::GameObject* object);
/// Stops the object's animation and puts the widget back at rest.
void stop(ws::GameObject* object);
}  // namespace ui_animation_switch
