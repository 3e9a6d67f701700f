/*
 * Each frame hands its links and running value_ to fillWhilePanelShows, with kFillSeconds as the
 * duration.
 */
#include "frontend/fillerguns.h"

#include "frontend/PanelFill.h"

void fillerguns::update() {
    fillWhilePanelShows(gameObject(), GunsPanel.get(), LoadingSlider.get(), PercenText.get(), value_, kFillSeconds);
}
