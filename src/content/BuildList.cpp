/*
 * Ties each scene name to the function that builds it; the order of the calls sets the build
 * positions, so new scenes belong at the end.
 */
#include "content/BuildList.h"

#include "content/HuntingScene.h"
#include "content/RampageScene.h"
#include "platform/scenes/SceneManager.h"

void registerBuildList(ws::SceneManager& s) {
    s.addToBuildList("StartScreen", scenes::buildStartScreen);
    s.addToBuildList("MainMenu", scenes::buildMainMenu);
    s.addToBuildList("ModeSelection", scenes::buildModeSelection);
    s.addToBuildList("AnimalSelection", scenes::buildAnimalSelection);
    s.addToBuildList("EnvironmentSelection", scenes::buildEnvironmentSelection);
    s.addToBuildList("GamePlay_Rampage", buildRampageScene);
    s.addToBuildList("GamePlay_Hunting", buildHuntingScene);
    // Back is a relative move: -5 from position 7 leads to 2, the mode choice.
    s.addToBuildList("GamePlay_Survival", [](ws::Scene& sc) { scenes::buildPlaceholder(sc, "Survival", -5); });
}
