#pragma once

/// The keys of the saved progress (every value is an integer; absent reads 0).
namespace keys {
inline constexpr const char* Mode = "Mode";                    ///< 0 rampage, 1 hunting, 2 survival
inline constexpr const char* ModeSelection = "ModeSelection";  ///< 1 Forest, 2 Snow, 3 Desert
inline constexpr const char* Coins = "Coins";
inline constexpr const char* Unlocked = "Unlocked";    ///< Forest levels open - 1
inline constexpr const char* Unlocked2 = "Unlocked2";  ///< Snow
inline constexpr const char* Unlocked3 = "Unlocked3";  ///< Desert
inline constexpr const char* Tank1 = "Tank1";          ///< rampage levels open (mode 0 list)
inline constexpr const char* Tank2 = "Tank2";          ///< mode 1 list
inline constexpr const char* Tank3 = "Tank3";          ///< survival levels open
inline constexpr const char* Score = "Score";          ///< rampage score to spend
}  // namespace keys

/// The game modes stored under "Mode".
enum GameMode { ModeRampage = 0, ModeHunting = 1, ModeSurvival = 2 };
