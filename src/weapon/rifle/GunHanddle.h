#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Slider.h"

class Gun;

/// Holds the rifles of the player and routes the controls to the current one.
class GunHanddle : public ws::Component {
    WS_COMPONENT(GunHanddle)
    WS_OPERATIONS
  public:
    /// The view camera handed to every rifle.
    ws::Ref<ws::Camera> FPScamera;
    /// The rifles; collected from the holder's active children when first active if empty.
    std::vector<ws::Ref<Gun>> Guns;
    int GunIndex = 0;
    ws::Ref<Gun> CurrentGun;
    /// The zoom slider; its maximum follows the current rifle's zoom levels.
    ws::Ref<ws::Slider> mainSlider;

    /// Makes rifle `index` current (only while the view camera is on).
    void SwitchGun(int index);
    /// The next rifle, wrapping after the last.
    void SwitchGun();
    void Shoot();
    void ZoomToggle();
    void Reload();
    void Zoom();
    void ZoomAdjust(int delta);
    /// Adds (v.x, v.y) thousandths to the current rifle's aim offset.
    void OffsetAdjust(ws::Vec3 v);
    /// 1 breathing, 0 holding the breath.
    void HoldBreath(int value);

    void start() override;
};
