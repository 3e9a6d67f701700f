/*
 * Hides one panel and shows the other, each skipped on its own when null.
 */
#include "content/ModeSelectionSceneBack.h"

WS_DEFINE_OPERATIONS(LevelListBack, t.add("OnBackToModes", &LevelListBack::OnBackToModes);)

void LevelListBack::OnBackToModes() {
    if (ws::GameObject* list = levels.get()) list->setActive(false);
    if (ws::GameObject* cards = modes.get()) cards->setActive(true);
}
