#pragma once

namespace ws {
class Scene;
class SceneManager;
}  // namespace ws

/// The eight scenes of the game in their fixed build order. Many moves between screens
/// are relative, so the positions matter:
/// 0 start screen, 1 "MainMenu", 2 mode choice, 3 animal shop, 4 "EnvironmentSelection",
/// 5 "GamePlay_Rampage", 6 "GamePlay_Hunting", 7 "GamePlay_Survival".
void registerBuildList(ws::SceneManager& scenes);

namespace scenes {
void buildStartScreen(ws::Scene& scene);
void buildMainMenu(ws::Scene& scene);
void buildModeSelection(ws::Scene& scene);
/// "EnvironmentSelection": the hunting ground and level, then the gun shop.
void buildEnvironmentSelection(ws::Scene& scene);
/// A screen another part of the game fills in later: a title and a way back.
void buildPlaceholder(ws::Scene& scene, const char* title, int backOffset);
}  // namespace scenes
