#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

/// The pieces of the "ModeSelection" screen, built in separate files and wired together by
/// scenes::buildModeSelection: the mode cards, the level list of rampage and survival, and
/// the loading panels.
namespace mode_screen {

/// The modes by their stored index ("Mode": 0 rampage, 1 hunting, 2 survival).
inline constexpr int kModes = 3;
/// Levels in the rampage and survival lists.
inline constexpr int kListLevels = 10;

struct ModeLook {
    const char* id;         ///< names its objects: "Hunting"
    const char* name;       ///< on the card: "HUNTING"
    const char* picture;    ///< the card's painted picture
    const char* tagline;    ///< one short line under the name
    const char* story;      ///< typed into the story panel when the mode is chosen
    const char* listTitle;  ///< over its level list ("" when it has none)
};
const ModeLook& look(int mode);

/// The mode cards screen: everything `MissionSelection` and the lock extras point at.
struct Cards {
    ws::GameObject* panel = nullptr;  ///< carries the mode choice; hidden while the level list shows
    std::array<ws::GameObject*, kModes> selectors{};
    ws::Text* storyText = nullptr;
    ws::GameObject* launch = nullptr;
    ws::GameObject* back = nullptr;
    ws::GameObject* survivalLock = nullptr;
    ws::GameObject* rampageLock = nullptr;
};
/// Builds the cards on `ui`; the buttons call `SelectMission`, `selectMission` and
/// `OnButtonBack` of the panel's components.
Cards buildCards(ws::Scene& scene, ws::GameObject& ui);

/// The level list panel of rampage and survival.
struct LevelList {
    ws::GameObject* panel = nullptr;  ///< carries the level choice; hidden at start
    std::array<ws::GameObject*, kModes> lists{};
    std::array<std::vector<ws::GameObject*>, kModes> levels;
    ws::GameObject* launch = nullptr;
    ws::GameObject* back = nullptr;
};
/// Builds the hidden list panel on `ui`; its back button returns to `cards`.
LevelList buildLevelList(ws::Scene& scene, ws::GameObject& ui, ws::GameObject& cards);

/// The slim strip that fills while the screen settles; takes no presses.
struct LoadingStrip {
    ws::GameObject* panel = nullptr;
    ws::GameObject* bar = nullptr;
    ws::GameObject* percent = nullptr;
};
LoadingStrip buildLoadingStrip(ws::Scene& scene, ws::GameObject& ui);
/// The modal panel shown just before the next scene loads.
struct LoadingPanel {
    ws::GameObject* panel = nullptr;
    ws::GameObject* bar = nullptr;
    ws::GameObject* percent = nullptr;
};
LoadingPanel buildLoadingPanel(ws::Scene& scene, ws::GameObject& ui);

}  // namespace mode_screen
