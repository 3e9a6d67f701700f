/*
 * Resolves an object or reference to its UiAnimation and passes on, off, play and stop requests to
 * it. Both enable overloads meet in switchOn, which drops a null from either route.
 */
#include "frontend/UiAnimationSwitch.h"

namespace ui_animation_switch {

namespace {
// Gives null for a null object too, so callers need just one test.
ws::UiAnimation* of(ws::GameObject* object) {
    return object != nullptr ? object->getComponent<ws::UiAnimation>() : nullptr;
}
void switchOn(ws::UiAnimation* animation) {
    if (animation == nullptr) return;
    if (animation->enabled())
        animation->play();  // already on: switching it on again is a fresh start
    else
        animation->setEnabled(true);
}
}  // namespace

void enable(ws::GameObject* object) {
    switchOn(of(object));
}
void enable(const ws::Ref<ws::UiAnimation>& animation) {
    switchOn(animation.get());
}
void disable(ws::GameObject* object) {
    if (ws::UiAnimation* a = of(object)) a->setEnabled(false);
}
void play(ws::GameObject* object) {
    if (ws::UiAnimation* a = of(object)) a->play();
}
void stop(ws::GameObject* object) {
    if (ws::UiAnimation* a = of(object)) a->stop();
}

}  // namespace ui_animation_switch
