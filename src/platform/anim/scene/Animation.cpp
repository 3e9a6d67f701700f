/*
 * Plays named clips on an object's parts by forwarding to a ClipPlayer and binding the pose it
 * returns. The playback calls and queries go through ensure, which first hands the player any
 * clips appended to the public list. Enabling registers the component with the AnimationSystem.
 * Each advance then updates the player and, for a model that counts as visible, writes the pose to
 * the parts.
 */
#include "platform/anim/scene/Animation.h"

#include "platform/anim/scene/AnimationSystem.h"
#include "platform/core/GameObject.h"

namespace ws {

// loaded_ is a position in clips and moves past null entries too, so only entries appended after
// it are loaded. Replacing an earlier entry does not reach the player.
ClipPlayer& Animation::ensure() {
    // Clips may be added to the public list by content after creation: load the new ones.
    for (; loaded_ < clips.size(); ++loaded_)
        if (clips[loaded_]) player_.addClip(clips[loaded_]);
    return player_;
}

void Animation::addClip(ClipPtr clip) {
    clips.push_back(std::move(clip));
    ensure();
}

bool Animation::has(const std::string& name) const {
    // Even const queries can load clips, because the const overload of ensure casts to the mutable
    // one.
    return ensure().hasClip(name);
}
bool Animation::play(const std::string& name) {
    return ensure().play(name);
}
bool Animation::play() {
    return ensure().play();
}
void Animation::crossFade(const std::string& name, float fade) {
    ensure().crossFade(name, fade);
}
void Animation::playQueued(const std::string& name) {
    ensure().playQueued(name);
}
void Animation::crossFadeQueued(const std::string& name, float fade) {
    ensure().crossFadeQueued(name, fade);
}
void Animation::stop() {
    ensure().stop();
}
void Animation::stop(const std::string& name) {
    ensure().stop(name);
}
bool Animation::isPlaying() const {
    return ensure().isPlaying();
}
bool Animation::isPlaying(const std::string& name) const {
    return ensure().isPlaying(name);
}
float Animation::speed(const std::string& name) const {
    return ensure().speed(name);
}
void Animation::setSpeed(const std::string& name, float s) {
    ensure().setSpeed(name, s);
}
float Animation::normalizedTime(const std::string& name) const {
    return ensure().normalizedTime(name);
}
void Animation::setNormalizedTime(const std::string& name, float t) {
    ensure().setNormalizedTime(name, t);
}
float Animation::time(const std::string& name) const {
    return ensure().time(name);
}
float Animation::length(const std::string& name) const {
    return ensure().length(name);
}
const std::string& Animation::currentClip() const {
    return ensure().currentClip();
}

// Searches the public clip list, not the player's own. The strict comparison starting from 0 means
// a clip of zero weight does not win, and a tie goes to the clip listed first.
std::string Animation::dominantClip() const {
    const ClipPlayer& p = ensure();
    std::string best;
    float weight = 0.f;
    for (const ClipPtr& c : clips) {
        if (!c || !p.isPlaying(c->name())) continue;
        const float w = p.weight(c->name());
        if (w > weight) {
            weight = w;
            best = c->name();
        }
    }
    return best;
}

void Animation::awake() {
    ensure();
    if (playAutomatically && !clips.empty()) player_.play();
}

void Animation::onEnable() {
    if (AnimationSystem* s = AnimationSystem::get()) s->add(*this);
}

void Animation::onDisable() {
    if (AnimationSystem* s = AnimationSystem::get()) s->removeLater(*this);
}

bool Animation::visible() {
    if (animateOffscreen) return true;
    // The search runs once even if it finds nothing, so a model without a renderer does not walk
    // its children every frame. A renderer added later is not picked up.
    if (!rendererLooked_) {
        rendererLooked_ = true;
        renderer_ = Ref<MeshRenderer>(gameObject().getComponentInChildren<MeshRenderer>());
    }
    MeshRenderer* r = renderer_.get();
    // A model with no renderer counts as visible, so its clips still run.
    return r == nullptr || r->isVisible();
}

void Animation::advance(float dt) {
    ClipPlayer& p = ensure();
    const bool seen = visible();
    p.setAlwaysAnimate(animateOffscreen);
    // The player is updated for unseen models as well and is told so by the flag; only writing to
    // the parts is skipped below.
    const Pose& pose = p.update(dt, seen);
    if (seen || animateOffscreen) binder_.apply(gameObject(), pose);
}

}  // namespace ws
