#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapon/bulletcam/AS_ActionPreset.h"

namespace ws {
class Scene;
}
class AS_BulletHiter;

/// The aiming ray on the view camera: each frame it looks straight ahead, colours the aim
/// marker green on a target's hit zone and red on anything else, labels the zone and its
/// distance, and outlines hunting targets. The marker's colour at the moment of firing
/// decides whether the bullet camera follows the shot.
class camRAy : public AS_ActionPreset {
    WS_COMPONENT(camRAy)
  public:
    /// The aim marker (the rifle's simpleAim is the same widget); its object's animation
    /// controller pulses it while on a target.
    ws::Ref<ws::Image> simpleAim;
    /// "<distance>M".
    ws::Ref<ws::Text> showDistance;
    /// "HEAD" or "BODY".
    ws::Ref<ws::Text> BodyDetectiontext;
    /// Set once the crosshair was on a zone of an outlined hunting target; never cleared here.
    bool rayOk = false;
    /// Metres to the last head seen under the crosshair.
    float dist = 0.f;
    /// Layers of the aiming ray: every layer but 2, 4, 26, 27 and 29.
    static constexpr int ignoreWalkThru = -738197525;
    /// The hit zone under the crosshair in the last frame the ray hit something.
    ws::Ref<AS_BulletHiter> bullet;

    static inline ws::Ref<camRAy> _instance;
    static camRAy* instance();

    /// Pure green and pure red, the two colours of the marker that matter.
    static constexpr ws::Vec4 kOnTarget{0.f, 1.f, 0.f, 1.f};
    static constexpr ws::Vec4 kOffTarget{1.f, 0.f, 0.f, 1.f};

    /// Switches the outline of every renderer of `model` and everything under it (the
    /// target highlight); false when there is none to switch.
    static bool setOutline(ws::GameObject& model, bool on);

    void FirstDetected(ws::GameObject& bullet, AS_BulletHiter& zone, const ws::Vec3& point) override;
    void update() override;

  private:
    void marker(const ws::Vec4& color, bool pulse);
    void label(const char* zone, float metres);
    void hideLabels();
    /// Switches off the outline of every model with a tagged hit zone.
    void clearTargetOutlines(ws::Scene& scene);

    /// The models already switched off while clearing (empty between clearings; a member so
    /// its storage is reused).
    std::vector<const ws::GameObject*> cleared_;
};
