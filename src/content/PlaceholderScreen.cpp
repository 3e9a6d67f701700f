/*
 * Registers Back by name for buttons; it loads the scene backOffset positions away, or does
 * nothing without a scene manager.
 */
#include "content/PlaceholderScreen.h"

#include "platform/scenes/SceneManager.h"

WS_DEFINE_OPERATIONS(PlaceholderScreen, t.add("Back", &PlaceholderScreen::Back);)

void PlaceholderScreen::Back() {
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(backOffset);
}
