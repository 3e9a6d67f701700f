/*
 * Stands in for an advertising back end by logging each request and appending it to a list. The
 * public calls all go through record, and the banner calls also flip the visibility flag.
 */
#include "platform/ads/AdService.h"

#include "platform/core/Log.h"

namespace ws {

AdService& AdService::get() {
    static AdService service;
    return service;
}

const char* AdService::name(AdOccasion occasion) {
    switch (occasion) {
        case AdOccasion::LevelSelection:
            return "level-selection";
        case AdOccasion::Pause:
            return "pause";
        case AdOccasion::Result:
            return "result";
        case AdOccasion::Exit:
            return "exit";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

void AdService::record(std::string request) {
    // Logged before the push, because the push moves the string out of request.
    log("Ad request: ", request);
    requests_.push_back(std::move(request));
}

void AdService::showInterstitial(AdOccasion occasion) {
    record(std::string("interstitial:") + name(occasion));
}
void AdService::openMoreGames() {
    record("more-games");
}
void AdService::openRateUs() {
    record("rate-us");
}
void AdService::showBanner() {
    banner_ = true;
    record("banner:show");
}
void AdService::hideBanner() {
    banner_ = false;
    record("banner:hide");
}

}  // namespace ws
