/*
 * Ends the zoom some seconds after a kill, using whether the scope overlay still shows to choose
 * between closing the slider and centring it.
 */
#include "weapon/rifle/ScopeSliderOff.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "weapon/rifle/Gun.h"

ws::Task scopeSliderOffAfterKill() {
    co_await ws::RealSeconds{4.0};
    // Looked up only after the wait, so if no rifle remains by then the task ends quietly.
    Gun* gun = Gun::instance();
    if (gun == nullptr) co_return;
    ws::Image* overlay = gun->crossHairOwnUse.get();
    ws::Slider* slider = gun->mainSlider.get();
    if (overlay && overlay->gameObject().activeSelf()) {
        ws::log("slideroff");
        overlay->gameObject().setActive(false);
        if (slider) {
            slider->setValue(0.f);
            slider->gameObject().setActive(false);
        }
    } else if (slider) {
        slider->setValue(0.5f);
    }
}
