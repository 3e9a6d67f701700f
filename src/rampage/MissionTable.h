#pragma once
#include <array>
#include <optional>
#include <string_view>

/// The ten rampage missions: what each asks for and the score that wins it. The score the
/// statements call "coins" is the rampage score, not the gun shop's coins.
namespace mission_table {

inline constexpr int kMissions = 10;
inline constexpr int kLast = kMissions - 1;

inline constexpr std::array<int, kMissions> kTargets = {30, 50, 70, 100, 120, 150, 170, 190, 210, 250};

inline constexpr std::array<std::string_view, kMissions> kStatements = {
    "Get started! Destroy the city and earn 30 coins",  "Get started! Destroy the city and earn 50 coins",
    "Get started! Destroy the city and earn 70 coins",  "Get started! Destroy the city and earn 100 coins",
    "Get started! Destroy the city and earn 120 coins", "Get started! Destroy the city and earn 150 coins",
    "Get started! Destroy the city and earn 170 coins", "Get started! Destroy the city and earn 190coins",
    "Get started! Destroy the city and earn 210 coins", "Get started! Destroy the city and earn 250 coins",
};

inline constexpr bool inTable(int index) {
    return index >= 0 && index < kMissions;
}

/// The target of a mission index; none outside the table.
inline constexpr std::optional<int> target(int index) {
    if (!inTable(index)) return std::nullopt;
    return kTargets[static_cast<size_t>(index)];
}

/// The statement of a mission index; empty outside the table.
inline constexpr std::string_view statement(int index) {
    return inTable(index) ? kStatements[static_cast<size_t>(index)] : std::string_view();
}

/// An index brought back into the table: the last mission for anything past it, the first
/// for anything before it.
inline constexpr int clampIndex(int index) {
    return index < 0 ? 0 : index > kLast ? kLast : index;
}

}  // namespace mission_table
