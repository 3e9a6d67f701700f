/*
 * Enabling this component activates the linked LoadingAds object.
 */
#include "frontend/onenablePlayers.h"

#include "frontend/ObjectList.h"

void onenablePlayers::onEnable() {
    object_list::setActive(LoadingAds.get(), true);
}
