#include "rampage/Manager.h"

#include "rampage/SmoothFollow.h"
#include "state/SharedInstance.h"

WS_DEFINE_OPERATIONS(Manager, t.add("touchOn", &Manager::touchOn); t.add("touchOff", &Manager::touchOff);
                     t.add("CamRotate", &Manager::CamRotate); t.add("Pause_btn", &Manager::Pause_btn);
                     t.add("DailoguePause", &Manager::DailoguePause); t.add("Resume_btn", &Manager::Resume_btn);
                     t.add("Restart", &Manager::Restart); t.add("Btn_Main", &Manager::Btn_Main);)

Manager* Manager::instance() {
    return sharedInstance(Instance);
}

void Manager::awake() {
    Instance = ws::Ref<Manager>(this);
}

void Manager::touchOn() {
    touched = true;
}

void Manager::touchOff() {
    touched = false;
}

void Manager::CamRotate() {
    const int previous = Camswitcher++;
    SmoothFollow* chase = SmoothFollow::instance();
    const float offsets[] = {90.f, 180.f, 270.f, 360.f};
    if (previous >= 0 && previous < 4 && chase != nullptr) chase->X = offsets[previous];
    if (previous == 3) Camswitcher = 0;
}
