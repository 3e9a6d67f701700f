#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class AS_ActionCamera;
class AS_BulletHiter;
class bulletDetector;

/// A bullet-camera preset: what a bullet reports to while it flies (it was fired, it saw a
/// hit zone ahead, it struck one, it is finished). This base passes the news on to the
/// scene's action-camera director; `follow` and the aiming ray build on it.
class AS_ActionPreset : public ws::Component {
    WS_COMPONENT(AS_ActionPreset)
  public:
    /// The scene's director, or empty.
    ws::Ref<AS_ActionCamera> ActionCam;
    /// The scene's bullet hub, or empty; without it the reports go nowhere.
    ws::Ref<bulletDetector> cam;

    /// Looks up the director and the hub of the open scene.
    virtual void Initialize();
    /// A bullet carrying this preset was made.
    virtual void Shoot(ws::GameObject& bullet);
    /// The launch look-ahead saw `zone` at `point`.
    virtual void FirstDetected(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point);
    /// The look-ahead during flight saw `zone` at `point`.
    virtual void TargetDetected(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point);
    /// The bullet struck `zone` at `point` during flight.
    virtual void TargetHited(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point);
    /// The bullet is finished.
    virtual void OnBulletDestroy();

  protected:
    /// The director named by ActionCam, when the hub is there too.
    AS_ActionCamera* reporting() const;
};
