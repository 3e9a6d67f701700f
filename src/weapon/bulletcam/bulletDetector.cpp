/*
 * Passes slow-motion requests on to the time manager and initializes the preset at start. A
 * missing manager or preset turns the call into a no-op.
 */
#include "weapon/bulletcam/bulletDetector.h"

#include "state/SharedInstance.h"
#include "weapon/bulletcam/AS_ActionPreset.h"
#include "weapon/bulletcam/TimeManager.h"
#include "weapon/bulletcam/follow.h"

WS_DEFINE_OPERATIONS(bulletDetector, t.add("TimeReset", &bulletDetector::TimeReset);
                     t.add("Inetialize", &bulletDetector::Inetialize);
                     t.add("chkFunction", &bulletDetector::chkFunction);)

bulletDetector* bulletDetector::instance() {
    return sharedInstance(_instance);
}

void bulletDetector::slowMotionNow(float timeValue, float length) {
    if (TimeManager* t = time.get()) t->DoSlowotion(timeValue, length);
}

void bulletDetector::TimeReset() {
    // A value of 1 also ends the manager's slow-motion state and restores the 0.02 s physics step,
    // so no easing follows.
    slowMotionNow(1.f, 0.1f);
}

void bulletDetector::Inetialize() {
    if (AS_ActionPreset* p = ActionPresets.get()) p->Initialize();
}

void bulletDetector::chkFunction() {
    follow::followChk = folowChkSecond;
}

void bulletDetector::start() {
    _instance = this;
    Inetialize();
}
