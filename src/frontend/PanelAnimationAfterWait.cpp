#include "frontend/PanelAnimationAfterWait.h"

#include "frontend/ObjectList.h"
#include "frontend/UiAnimationSwitch.h"

void PanelAnimationAfterWait::onEnable() {
    object_list::setActive(LoadingPanel.get(), true);
    if (wait_ <= 0.0) {
        enableAnimation();
        return;
    }
    // Off until the wait is over, however the scene left it: each showing waits afresh.
    ui_animation_switch::disable(gameObjectPtr());
    startCoroutine(animateAfterWait());
}

ws::Task PanelAnimationAfterWait::animateAfterWait() {
    co_await ws::RealSeconds{wait_};
    enableAnimation();
}

void PanelAnimationAfterWait::enableAnimation() {
    ui_animation_switch::enable(gameObjectPtr());
}
