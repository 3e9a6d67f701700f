#include "hunting/TargetOutline.h"

#include "hunting/GamePlay_UI_Handler.h"
#include "weapon/rifle/camRAy.h"

void TargetOutline::lateUpdate() {
    const GamePlay_UI_Handler* display = GamePlay_UI_Handler::instance();
    if (display == nullptr || !display->highlighterScriptErrorRemover) return;
    const camRAy* ray = camRAy::instance();
    camRAy::setOutline(gameObject(), ray != nullptr && ray->rayOk);
}
