#include "rampage/UIControlsHandler.h"

void UIControlsHandler::update() {}
void UIControlsHandler::carProbe() {}
