#pragma once

/// Settings of the build (not of the player).
namespace build_settings {
/// The privacy-policy page the main menu opens.
inline constexpr const char* kPrivacyPolicyUrl = "https://wildshot.example/privacy-policy";
}  // namespace build_settings
