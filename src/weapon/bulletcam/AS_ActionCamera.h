#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"

class AS_ActionPreset;

/// The scene's action-camera director, as far as the bullets use it: it hands each new
/// bullet a preset, keeps what the presets report (target seen, target hit), and runs a
/// time control of its own that a scene with a TimeManager switches off
/// (`HaveAnotherTimeSytem`).
class AS_ActionCamera : public ws::Component {
    WS_COMPONENT(AS_ActionCamera)
  public:
    /// Presets handed to new bullets.
    std::vector<ws::Ref<AS_ActionPreset>> ActionPresets;
    /// Target root reported by a preset.
    ws::Ref<ws::GameObject> ObjectLookAtRoot;
    /// Hit point reported by a preset.
    ws::Vec3 PositionHit{0.f};
    /// Real seconds after `timeTemp` at which the reported target is dropped.
    float TimeDuration = 2.f;
    /// Real seconds after `slowtimeTemp` at which its own time control lets go.
    float SlowTimeDuration = 2.f;
    /// Preset handed out while `RandomIndex` is clear.
    int PresetIndex = 0;
    bool RandomIndex = true;
    bool Detected = false;
    bool HitTarget = false;
    /// The physics step when the director first became active (base of its step scaling).
    static inline float initialFixedTimeStep = 0.02f;
    /// Real-time starts of the two durations.
    float timeTemp = 0.f;
    float slowtimeTemp = 0.f;
    /// Time scale its own time control steers towards.
    float timeScaleTarget = 1.f;
    /// Its own time control is on.
    bool timeSetByASK = false;
    /// Another time system (the TimeManager) owns the time scale.
    bool HaveAnotherTimeSytem = false;

    static inline ws::Ref<AS_ActionCamera> _instance;
    static AS_ActionCamera* instance();

    /// A preset for a new bullet: none for an empty list, else a random one (or entry
    /// PresetIndex when RandomIndex is clear and the index is in the list).
    AS_ActionPreset* GetPresets();
    /// Forgets the reported target and hit.
    void ClearTarget();
    /// Its own camera, or nullptr.
    ws::Camera* camera() const { return camera_.get(); }

    void start() override;
    void update() override;

  private:
    ws::Ref<ws::Camera> camera_;
};
