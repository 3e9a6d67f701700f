/*
 * PanelFill switches this component off and on to trigger the request.
 */
#include "frontend/OnEnableModesGuns.h"

#include "platform/ads/AdService.h"

void OnEnableModesGuns::onEnable() {
    if (isInterstitial) ws::AdService::get().showInterstitial(ws::AdOccasion::LevelSelection);
}
