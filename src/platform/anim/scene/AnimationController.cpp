#include "platform/anim/scene/AnimationController.h"

#include "platform/anim/scene/AnimationSystem.h"
#include "platform/core/GameObject.h"

namespace ws {

Animator& AnimationController::animator() {
    if (!bound_ && controller) {
        animator_.setController(controller);
        bound_ = true;
    }
    return animator_;
}

void AnimationController::onEnable() {
    if (AnimationSystem* s = AnimationSystem::get()) s->add(*this);
}

void AnimationController::onDisable() {
    if (AnimationSystem* s = AnimationSystem::get()) s->removeLater(*this);
}

void AnimationController::advance(float dt) {
    Animator& a = animator();
    if (!rendererLooked_) {
        rendererLooked_ = true;
        renderer_ = Ref<MeshRenderer>(gameObject().getComponentInChildren<MeshRenderer>());
    }
    const MeshRenderer* r = renderer_.get();
    const bool seen = animateOffscreen || r == nullptr || r->isVisible();
    a.setCulling(animateOffscreen ? AnimatorCulling::AlwaysAnimate : AnimatorCulling::CullUpdateTransforms);
    const Pose& pose = a.update(dt, seen);
    lastMotion_ = a.takeRootMotion();
    if (seen) binder_.apply(gameObject(), pose);
    if (applyRootMotion) {
        Transform& t = transform();
        t.setPosition(t.position() + t.rotation() * lastMotion_.deltaPosition);
        t.setRotation(t.rotation() * lastMotion_.deltaRotation());
    }
}

}  // namespace ws
