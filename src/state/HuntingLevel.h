#pragma once

/// The level index of the chosen hunting environment ("ModeSelection": 1 Forest, 2 Snow,
/// 3 Desert). The hunting components keep one field per environment (`currenlevel`,
/// `currenlevel1`, `currenlevel2`); these two calls are the one place that maps between
/// the environment, the run state's indices and those fields.
namespace hunting_level {

/// Copies the run state's index of the chosen environment into its field; false (nothing
/// copied) when no environment is chosen.
bool take(int& forest, int& snow, int& desert);
/// The field of the chosen environment; -1 when none is chosen.
int of(int forest, int snow, int desert);
/// Moves the run state's index of the chosen environment on by one (the "next level");
/// false (nothing changed) when no environment is chosen.
bool advance();

}  // namespace hunting_level
