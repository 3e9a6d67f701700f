/*
 * The flag is read at each enabling, so a change counts from the next showing.
 */
#include "frontend/OnEnablePause.h"

#include "platform/ads/AdService.h"

void OnEnablePause::onEnable() {
    if (isInterstitial) ws::AdService::get().showInterstitial(ws::AdOccasion::Pause);
}
