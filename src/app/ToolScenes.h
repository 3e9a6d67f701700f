#pragma once
#include <functional>
#include <string>
#include <vector>

class GameSession;
namespace ws {
class Scene;
}

/// Scenes outside the build list that the window modes can open by name for screenshots
/// and the timedemo: the test meadow (animals on rolling ground) and the rifle range.
namespace tool_scenes {

/// The builder of a tool scene, or an empty function for any other name.
std::function<void(ws::Scene&)> builder(const std::string& name);
/// Every tool scene's name, the richest first.
std::vector<std::string> names();
/// Opens a build-list scene or a tool scene by name (the first build scene when empty), as
/// the window modes do. False, with the list of scenes on stderr, for an unknown name.
bool openScene(GameSession& game, const std::string& name);
/// The scene the timedemo plays when none is named.
inline const char* kTimedemoScene = "TestMeadow";

}  // namespace tool_scenes
