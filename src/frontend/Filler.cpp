/*
 * Hands the bar, its text and the running value to fillPanelBar every frame.
 */
#include "frontend/Filler.h"

#include "frontend/PanelFill.h"

void Filler::update() {
    fillPanelBar(Loading.get(), percent.get(), value_, kFillSeconds);
}
