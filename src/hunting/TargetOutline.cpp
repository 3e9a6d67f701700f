/*
 * Gathers the animal's mesh renderers at start, then sets their outlines from the aiming ray in
 * each late update. Nothing is touched until the display exists and its
 * highlighterScriptErrorRemover is set; a missing ray counts as no target.
 */
#include "hunting/TargetOutline.h"

#include "hunting/GamePlay_UI_Handler.h"
#include "weapon/rifle/camRAy.h"

void TargetOutline::start() {
    renderers_.clear();
    for (ws::MeshRenderer* r : gameObject().getComponentsInChildren<ws::MeshRenderer>(true)) renderers_.emplace_back(r);
}

void TargetOutline::lateUpdate() {
    const GamePlay_UI_Handler* display = GamePlay_UI_Handler::instance();
    if (display == nullptr || !display->highlighterScriptErrorRemover) return;
    const camRAy* ray = camRAy::instance();
    const bool on = ray != nullptr && ray->rayOk;
    for (const ws::Ref<ws::MeshRenderer>& r : renderers_)
        if (ws::MeshRenderer* renderer = r.get()) renderer->outline = on;
}
