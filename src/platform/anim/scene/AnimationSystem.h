#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/System.h"

namespace ws {

class Animation;
class AnimationController;

/// Advances every enabled clip player and animation controller of the open scene by the
/// frame's game time, in the animation phase (after the timed steps, before the
/// after-frame hooks).
class AnimationSystem : public System {
  public:
    void add(Animation& a);
    void add(AnimationController& a);
    void removeLater(Animation& a);
    void removeLater(AnimationController& a);
    SystemSlot slot() const override { return SystemSlot::Animation; }
    void animate(World& world, float dt) override;
    void sceneClosing(World&, Scene&) override;
    size_t playerCount() const { return players_.size() + controllers_.size(); }

    static AnimationSystem* get();

  private:
    std::vector<Ref<Animation>> players_;
    std::vector<Ref<AnimationController>> controllers_;
};

}  // namespace ws
