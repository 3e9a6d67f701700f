#pragma once
#include "platform/core/Component.h"

class AS_ActionPreset;
class TimeManager;

/// The scene's bullet hub: the way bullets and the rifle ask for slow motion, and the
/// holder of a preset to initialize.
class bulletDetector : public ws::Component {
    WS_COMPONENT(bulletDetector)
    WS_OPERATIONS
  public:
    /// The preset it initializes when first active and on `Inetialize`.
    ws::Ref<AS_ActionPreset> ActionPresets;
    /// The slow-motion controller.
    ws::Ref<TimeManager> time;
    /// Value `chkFunction` copies into follow.followChk.
    bool folowChkSecond = false;

    static inline ws::Ref<bulletDetector> _instance;
    static bulletDetector* instance();

    /// Forwards a slow-motion request to `time`.
    void slowMotionNow(float timeValue, float length);
    /// Back towards normal speed: a request of (1, 0.1).
    void TimeReset();
    void Inetialize();
    void chkFunction();

    void start() override;
};
