/*
 * Passes its references to the shared fill step each update; value_ keeps the progress between
 * frames.
 */
#include "frontend/FillerModeSlcn.h"

#include "frontend/PanelFill.h"

void FillerModeSlcn::update() {
    fillWhilePanelShows(gameObject(), ModePanel.get(), LoadingSlider.get(), PercenText.get(), value_, kFillSeconds);
}
