/*
 * Chooses the bullet-camera preset for a shot and eases slow motion in and out. Timers run on real
 * time, since game time is itself being slowed.
 */
#include "weapon/bulletcam/AS_ActionCamera.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "state/SharedInstance.h"
#include "weapon/bulletcam/AS_ActionPreset.h"

AS_ActionCamera* AS_ActionCamera::instance() {
    return sharedInstance(_instance);
}

AS_ActionPreset* AS_ActionCamera::GetPresets() {
    if (ActionPresets.empty()) return nullptr;
    const int n = int(ActionPresets.size());
    // An index outside the list falls back to a random preset, so the lookup stays in range.
    const int index = (RandomIndex || PresetIndex < 0 || PresetIndex >= n) ? ws::Random::range(0, n) : PresetIndex;
    return ActionPresets[size_t(index)].get();
}

void AS_ActionCamera::ClearTarget() {
    Detected = false;
    HitTarget = false;
    ObjectLookAtRoot.reset();
}

void AS_ActionCamera::start() {
    _instance = this;
    for (const ws::Ref<AS_ActionPreset>& p : ActionPresets)
        if (AS_ActionPreset* preset = p.get()) preset->Initialize();
    camera_ = getComponent<ws::Camera>();
    initialFixedTimeStep = ws::Time::fixedDeltaTime();
}

void AS_ActionCamera::update() {
    const double now = ws::Time::realtimeSinceStartup();
    if (timeSetByASK || !HaveAnotherTimeSytem) {
        // Covers half the remaining gap each frame: from 1 toward 0.2 it goes 0.6, 0.4, 0.3.
        const float scale = ws::Time::timeScale() + (timeScaleTarget - ws::Time::timeScale()) * 0.5f;
        ws::Time::setTimeScale(scale);
        // Shrinking the physics step with the scale keeps the number of steps per real second
        // steady, so slowed motion stays smooth.
        ws::Time::setFixedDeltaTime(initialFixedTimeStep * scale);
        if (now >= slowtimeTemp + SlowTimeDuration) {
            timeScaleTarget = 1.f;
            timeSetByASK = false;
        }
    }
    if (now >= timeTemp + TimeDuration) ClearTarget();
}
