#pragma once
#include <LinearMath/btMotionState.h>

namespace ws::detail {

/// Holds where the game wants a moving body. Bullet reads it at each step for kinematic
/// bodies (their velocity is derived from the change); what Bullet writes back for
/// dynamic bodies is ignored, the body's own transform is the truth.
class KinematicMotionState : public btMotionState {
  public:
    explicit KinematicMotionState(const btTransform& t) : target_(t) {}
    void getWorldTransform(btTransform& t) const override { t = target_; }
    void setWorldTransform(const btTransform&) override {}
    void setTarget(const btTransform& t) { target_ = t; }

  private:
    btTransform target_;
};

}  // namespace ws::detail
