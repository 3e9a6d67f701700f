#include "weapon/bulletcam/TimeManager.h"

#include <algorithm>

#include "platform/core/Time.h"

void TimeManager::DoSlowotion(float timeValue, float length) {
    slowDownFactor = timeValue;
    slowDownLength = length;
    slowMotion_ = timeValue < 1.f;
    ws::Time::setTimeScale(timeValue);
    ws::Time::setFixedDeltaTime(timeValue * 0.02f);
}

void TimeManager::update() {
    const float scale = ws::Time::timeScale();
    if (scale == 1.f) return;
    // Only the time this manager slowed eases back: a paused game (0) or a level screen's
    // near-freeze stays as it was set.
    if (!slowMotion_ || scale <= 0.f || slowDownLength <= 0.f) return;
    const float eased = scale + (1.f / slowDownLength) * ws::Time::unscaledDeltaTime();
    ws::Time::setTimeScale(std::clamp(eased, 0.000001f, 0.5f));
}
