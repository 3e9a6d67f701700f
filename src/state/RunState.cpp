/*
 * Puts two run-state holders back to their starting values, each through its own call; the first
 * also clears the environment flags, which the second leaves alone.
 */
#include "state/EnvironmentFlags.h"
#include "state/GlobalScripts.h"
#include "state/Globalscript.h"

// These values repeat the initialisers in the header, so a changed default or a new field needs
// both places.
void GlobalScripts::resetToInitialValues() {
    EnvironmentFlags::clear();
    ShowMainMenuAdd = false;
    mainmenu_checkbt = 0;
    gameState = GameReady;
    damage_player = 0.f;
    HeadShot = false;
    HeadShots = 0;
    BodyShots = 0;
    DimndCount = 0;
    CurrLevelIndex = 0;
    CurrLevelIndex1 = 0;
    CurrLevelIndex2 = 0;
    CurrLevelIndexHunting = 0;
    CurrLevelIndexHunting1 = 0;
    CurrLevelIndexHunting2 = 0;
    CurrentLevelsIndexSurvival = 0;
    LevelNo = -1;
    currIndex = false;
    timeOver = false;
    GameStarted = false;
}

void Globalscript::resetToInitialValues() {
    Score = 0.f;
    currentscore = 0;
    currentlevel = 1;
    PurchasedPlayer1 = PurchasedPlayer2 = PurchasedPlayer3 = PurchasedPlayer4 = false;
    Civilliansound = false;
    IsLive = true;
}
