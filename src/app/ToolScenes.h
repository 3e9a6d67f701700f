#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ws {
class Scene;
}

/// Scenes outside the build list that every mode can open by name (--scene): the test
/// meadow (animals on rolling ground), the rifle range and the zoo of hunted species.
namespace tool_scenes {

/// The builder of a tool scene, or an empty function for any other name.
std::function<void(ws::Scene&)> builder(const std::string& name);
/// Every tool scene's name, the richest first.
std::vector<std::string> names();
/// The scene the timedemo plays when none is named.
inline const char* kTimedemoScene = "TestMeadow";
/// The build position a tool scene reports (outside the build list).
inline constexpr int kBuildIndex = 100;

}  // namespace tool_scenes
