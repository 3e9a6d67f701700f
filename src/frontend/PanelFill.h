#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The filling of a selection screen's bar, shared by the three fillers: the bar grows by
/// the frame's game time / `fillSeconds` and its text reads the value as "50 %".
/// Returns the new value; a missing slider keeps its value in `fallback`.
float fillPanelBar(ws::Slider* bar, ws::Text* percent, float& fallback, float fillSeconds);

/// Watches a panel; while it shows, the filler's object shows and its bar fills in
/// `fillSeconds`. When full: the OnEnableModesGuns on the filler's object is switched on
/// (it asks for the selection advertisement), the bar empties and the filler hides.
void fillWhilePanelShows(ws::GameObject& filler, ws::GameObject* panel, ws::Slider* bar, ws::Text* percent,
                         float& fallback, float fillSeconds);
