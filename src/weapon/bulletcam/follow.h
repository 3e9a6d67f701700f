#pragma once
#include "weapon/bulletcam/AS_ActionPreset.h"

/// The preset of a followed shot: a hit zone seen ahead of the bullet switches the bullet
/// camera's follow on.
class follow : public AS_ActionPreset {
    WS_COMPONENT(follow)
  public:
    /// The bullet camera follows the current bullet. Set by the shot decision and by the
    /// look-aheads; cleared by the hit detection and when a bullet is gone.
    static inline bool followChk = false;

    void FirstDetected(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point) override;
    void TargetDetected(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point) override;
    void TargetHited(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point) override;
};
