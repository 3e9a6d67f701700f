#pragma once

#include "platform/core/SystemSlot.h"

namespace ws {

class World;
class Scene;

/// An engine service that takes part in the frame loop (input, physics, animation,
/// rendering...). The world calls the phases in the frame order:
/// input -> physics steps -> frame hooks -> timed steps -> animate -> after-frame hooks
/// -> present -> removals -> scene switch. Within each phase the systems run in the
/// order of their slots (SystemSlot), not in the order they were added.
class System {
  public:
    virtual ~System() = default;
    /// Its place in every phase of the frame (see SystemSlot).
    virtual SystemSlot slot() const = 0;
    /// Start of the frame, before any physics step (read input here).
    virtual void beginFrame(World&) {}
    /// One fixed physics step of `dt` game seconds, after the components' physics hooks:
    /// simulate and deliver contact and trigger notices.
    virtual void physicsStep(World&, float /*dt*/) {}
    /// After the timed steps: advance animation by the frame's game time.
    virtual void animate(World&, float /*dt*/) {}
    /// After the after-frame hooks: render, or headless, compute visibility.
    virtual void present(World&) {}
    /// A scene became the open scene (its objects are awake). Bake what it needs here.
    virtual void sceneOpened(World&, Scene&) {}
    /// The open scene is about to be torn down.
    virtual void sceneClosing(World&, Scene&) {}
};

}  // namespace ws
