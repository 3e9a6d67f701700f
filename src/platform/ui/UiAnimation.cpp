#include "platform/ui/UiAnimation.h"

namespace ws {

void UiAnimation::play() {
    playing_ = true;
}

void UiAnimation::stop() {
    playing_ = false;
}

void UiAnimation::onEnable() {
    if (playOnEnable) play();
}

void UiAnimation::onDisable() {
    stop();
}

void UiAnimation::update() {}

std::vector<UiKey> UiAnimation::pulse(float period, float scale) {
    return {{0.f}, {period * 0.5f, Vec2(0.f), Vec2(scale)}, {period}};
}

std::vector<UiKey> UiAnimation::shine(float period) {
    return {{0.f}, {period}};
}

std::vector<UiKey> UiAnimation::popIn(float seconds) {
    return {{0.f, Vec2(0.f), Vec2(0.f), 0.f, 0.f}, {seconds}};
}

std::vector<UiKey> UiAnimation::slideIn(Vec2 from, float seconds) {
    return {{0.f, from}, {seconds}};
}

std::vector<UiKey> UiAnimation::spin(float period) {
    return {{0.f}, {period, Vec2(0.f), Vec2(1.f), 360.f}};
}

}  // namespace ws
