#pragma once

/// Run state shared by every scene: level indices per mode and environment, the shot
/// counts of the level being played and the level-clock flags. Takes its initial values
/// once per program start and is never saved. A plain holder: no hooks, no behaviour.
struct GlobalScripts {
    enum GameState { GameReady = 0, GamePlaying = 1 };

    static inline bool ShowMainMenuAdd = false;
    static inline int mainmenu_checkbt = 0;
    static inline GameState gameState = GameReady;
    static inline float damage_player = 0.f;
    static inline bool HeadShot = false;
    /// Head shots scored in the level being played.
    static inline int HeadShots = 0;
    /// Body shots scored in the level being played.
    static inline int BodyShots = 0;
    static inline int DimndCount = 0;
    /// Rampage level index while "Mode" is 0 (and its twins for modes 1 and 2).
    static inline int CurrLevelIndex = 0;
    static inline int CurrLevelIndex1 = 0;
    static inline int CurrLevelIndex2 = 0;
    /// Hunting level index, 0..44, of Forest, Snow and Desert.
    static inline int CurrLevelIndexHunting = 0;
    static inline int CurrLevelIndexHunting1 = 0;
    static inline int CurrLevelIndexHunting2 = 0;
    /// Survival level index, 0..9.
    static inline int CurrentLevelsIndexSurvival = 0;
    static inline int LevelNo = -1;
    static inline bool currIndex = false;
    /// The level clock has stopped for this level.
    static inline bool timeOver = false;
    /// The level clock may run.
    static inline bool GameStarted = false;

    /// Back to the values of a fresh program start (a new process in all but name; tests use it).
    static void resetToInitialValues();
};
