#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The trailing bullet camera: keeps behind and above a followed point (the bullet's
/// "Behind" child), swinging round and rising with damping in game time, so it crawls
/// along in slow motion.
class SmoothFollowBullet : public ws::Component {
    WS_COMPONENT(SmoothFollowBullet)
  public:
    /// The point trailed; found by the name "Behind" when empty.
    ws::Ref<ws::GameObject> target;
    /// Metres kept behind the target.
    float distance = 10.f;
    /// Metres kept above the target.
    float height = 5.f;
    /// Height approach rate per game second.
    float heightDamping = 2.f;
    /// Turn approach rate per game second.
    float rotationDamping = 3.f;

    void lateUpdate() override;
};
