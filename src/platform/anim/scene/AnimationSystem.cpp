/*
 * Keeps the clip players and controllers that are to be animated and steps them once per animation
 * pass, players before controllers. Entries are weakly trusted: each pass first drops those that
 * are gone or inactive, then advances the rest, which is why removal needs no work of its own.
 */
#include "platform/anim/scene/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/scene/Animation.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/World.h"

namespace ws {

AnimationSystem* AnimationSystem::get() {
    World* w = World::current();
    return w ? w->system<AnimationSystem>() : nullptr;
}

void AnimationSystem::add(Animation& a) {
    // A second entry would advance the player twice per frame. One that is disabled and enabled
    // again between passes is still listed here.
    for (const auto& r : players_)
        if (r.get() == &a) return;
    players_.push_back(Ref<Animation>(&a));
}

void AnimationSystem::add(AnimationController& a) {
    for (const auto& r : controllers_)
        if (r.get() == &a) return;
    controllers_.push_back(Ref<AnimationController>(&a));
}

// Disabled players stay listed until the next pass, which skips and drops them.
void AnimationSystem::removeLater(Animation&) {}
void AnimationSystem::removeLater(AnimationController&) {}

void AnimationSystem::sceneClosing(World&, Scene&) {
    players_.clear();
    controllers_.clear();
}

void AnimationSystem::animate(World&, float dt) {
    players_.erase(std::remove_if(players_.begin(), players_.end(),
                                  [](const Ref<Animation>& r) { return !r || !r->isActiveAndEnabled(); }),
                   players_.end());
    controllers_.erase(std::remove_if(controllers_.begin(), controllers_.end(),
                                      [](const Ref<AnimationController>& r) { return !r || !r->isActiveAndEnabled(); }),
                       controllers_.end());
    // Count and index instead of iterators: a component added during advance() may grow the
    // vector, and waits for the next pass.
    const size_t n = players_.size();
    for (size_t i = 0; i < n; ++i)
        if (Animation* a = players_[i].get()) a->advance(dt);
    const size_t m = controllers_.size();
    for (size_t i = 0; i < m; ++i)
        if (AnimationController* a = controllers_[i].get()) a->advance(dt);
}

}  // namespace ws
