#include "platform/ui/UiAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Widget.h"

namespace ws {
namespace {

constexpr float kDefaultPeriod = 1.f;

UiKey mix(const UiKey& a, const UiKey& b, float t) {
    UiKey k;
    k.offset = glm::mix(a.offset, b.offset, t);
    k.scale = glm::mix(a.scale, b.scale, t);
    k.rotation = a.rotation + (b.rotation - a.rotation) * t;
    k.alpha = a.alpha + (b.alpha - a.alpha) * t;
    return k;
}

/// A length of time a ready-made move can use: a bad one is reported and replaced.
float usable(float seconds, const char* move) {
    if (seconds > 0.f && std::isfinite(seconds)) return seconds;
    log("UiAnimation::", move, ": ", std::to_string(seconds), " s is no length of time; using ",
        std::to_string(kDefaultPeriod), " s");
    return kDefaultPeriod;
}

}  // namespace

double UiAnimation::now() const {
    return realTime ? Time::unscaledTime() : Time::time();
}

UiKey UiAnimation::poseAt(double seconds) const {
    if (keys.empty()) return {};
    const double start = keys.front().time, length = keys.back().time - start;
    double t = std::max(seconds, 0.0);
    if (length <= 0.0) return keys.back();
    switch (wrap) {
        case UiAnimationWrap::Once:
            t = std::min(t, length);
            break;
        case UiAnimationWrap::Loop:
            t = std::fmod(t, length);
            break;
        case UiAnimationWrap::PingPong:
            t = std::fmod(t, length * 2.0);
            if (t > length) t = length * 2.0 - t;
            break;
    }
    t += start;
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), t, [](double v, const UiKey& k) { return v < k.time; });
    if (after == keys.begin()) return keys.front();
    if (after == keys.end()) return keys.back();
    const UiKey& a = *(after - 1);
    const UiKey& b = *after;
    const double span = b.time - a.time;
    return mix(a, b, span > 0.0 ? static_cast<float>((t - a.time) / span) : 1.f);
}

void UiAnimation::play() {
    playWhenKeyed_ = false;
    if (gameObjectPtr() == nullptr) return;
    if (keys.empty()) {
        log("UiAnimation on \"", gameObject().name(), "\" has no keys; nothing to play");
        return;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const UiKey& a, const UiKey& b) { return a.time < b.time; });
    if (!moved_) {
        // Starting from rest: remember it. A restart keeps the rest it had, not a pose of its own.
        const Transform& t = transform();
        rest_.position = t.localPosition();
        rest_.scale = t.localScale();
        rest_.rotation = t.localRotation();
        const Widget* w = getComponent<Widget>();
        rest_.alpha = w != nullptr ? w->alpha : 1.f;
        moved_ = true;
    }
    playing_ = true;
    elapsed_ = 0;
    last_ = now();
    apply(poseAt(0));
}

void UiAnimation::stop() {
    playing_ = false;
    if (!moved_ || gameObjectPtr() == nullptr) return;
    moved_ = false;
    Transform& t = transform();
    t.setLocalPosition(rest_.position);
    t.setLocalScale(rest_.scale);
    t.setLocalRotation(rest_.rotation);
    if (Widget* w = getComponent<Widget>()) w->alpha = rest_.alpha;
}

void UiAnimation::onEnable() {
    if (!playOnEnable) return;
    // Added by content that fills in the keys next: play once they are there.
    if (keys.empty()) {
        playWhenKeyed_ = true;
        return;
    }
    play();
}

void UiAnimation::onDisable() {
    playWhenKeyed_ = false;
    stop();
}

void UiAnimation::update() {
    if (playWhenKeyed_) {
        playWhenKeyed_ = false;
        if (playOnEnable && !keys.empty()) play();
    }
    if (!playing_) return;
    if (keys.empty()) {
        stop();
        return;
    }
    const double t = now();
    if (std::isfinite(t - last_) && t > last_) elapsed_ += t - last_;
    last_ = t;
    // A hair of slack so that frames adding up to the whole length in float rounding (thirty
    // frames of 1/30 s) end a one-second animation on that frame, on its last key exactly.
    const double length = keys.back().time - keys.front().time;
    if (wrap == UiAnimationWrap::Once && elapsed_ + 1e-6 >= length) {
        apply(keys.back());
        playing_ = false;
        return;
    }
    apply(poseAt(elapsed_));
}

void UiAnimation::apply(const UiKey& pose) {
    Transform& t = transform();
    t.setLocalPosition(rest_.position + Vec3(pose.offset, 0.f));
    t.setLocalScale(rest_.scale * Vec3(pose.scale, 1.f));
    t.setLocalRotation(pose.rotation != 0.f ? rest_.rotation * angleAxis(pose.rotation, Vec3(0.f, 0.f, 1.f))
                                            : rest_.rotation);
    if (Widget* w = getComponent<Widget>()) w->alpha = rest_.alpha * pose.alpha;
}

std::vector<UiKey> UiAnimation::pulse(float period, float scale) {
    period = usable(period, "pulse");
    UiKey big{period * 0.5f};
    big.scale = Vec2(scale);
    return {{0.f}, big, {period}};
}

std::vector<UiKey> UiAnimation::shine(float period) {
    period = usable(period, "shine");
    // Hidden most of the time, then a quick bright flash that swells and fades.
    UiKey dark{0.f};
    dark.alpha = 0.f;
    dark.scale = Vec2(0.8f);
    UiKey flash{period * 0.15f};
    flash.scale = Vec2(1.1f);
    UiKey gone{period * 0.4f};
    gone.alpha = 0.f;
    gone.scale = Vec2(1.25f);
    UiKey end = dark;
    end.time = period;
    return {dark, flash, gone, end};
}

std::vector<UiKey> UiAnimation::popIn(float seconds) {
    seconds = usable(seconds, "popIn");
    UiKey small{0.f};
    small.scale = Vec2(0.f);
    small.alpha = 0.f;
    // A little past full size before settling, so it lands with a bounce.
    UiKey over{seconds * 0.7f};
    over.scale = Vec2(1.08f);
    return {small, over, {seconds}};
}

std::vector<UiKey> UiAnimation::slideIn(Vec2 from, float seconds) {
    seconds = usable(seconds, "slideIn");
    UiKey away{0.f, from};
    // Most of the way in the first half: it slows down as it arrives.
    UiKey near{seconds * 0.5f, from * 0.15f};
    return {away, near, {seconds}};
}

std::vector<UiKey> UiAnimation::spin(float period) {
    period = usable(period, "spin");
    UiKey turned{period};
    turned.rotation = 360.f;
    return {{0.f}, turned};
}

}  // namespace ws
