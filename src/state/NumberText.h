#pragma once
#include <string>

/// How the game writes numbers into its texts, in one place so every screen agrees.
namespace number_text {

/// A float as the shortest text that reads back as the same float, without trailing zeros:
/// 120 -> "120", 0.5 -> "0.5", -2.25 -> "-2.25". Not-a-number and infinities read "0".
std::string plain(float value);
/// Rounded to a whole number, halves away from zero: 2.5 -> "3", -2.5 -> "-3", 59.4 -> "59".
std::string f0(double value);
/// A whole-number percentage of a 0..1 value, with the space before the sign the game's
/// texts use: 0.5 -> "50 %", 1 -> "100 %", 0.004 -> "0 %".
std::string p0(double value);

}  // namespace number_text
