#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace ws {
class AudioSource;
class GameObject;
class Scene;
}  // namespace ws
class LevelSelectionHunting;
class Guns_Selection;
class EnvironmentSelectionFlow;

/// The builders of "EnvironmentSelection": the hunting ground choice with its three level
/// groups, and the gun shop with its rifle stand and loading panels.
namespace env_selection {

inline constexpr int kGrounds = 3;
inline constexpr int kLevelsPerGround = 45;

/// What each hunting ground looks like on the screen.
struct Ground {
    const char* name;       ///< "FOREST"
    const char* picture;    ///< its painted sprite
    const char* unlockKey;  ///< the store key of its open levels
    const char* blurb;      ///< one line under its name
    ws::Vec4 tint;          ///< the colour of its level buttons
};
const std::array<Ground, kGrounds>& grounds();

/// The environment view: title, back to the modes, the three ground cards; over them the
/// three level groups. Fills the chooser's fields for both and the flow's cards and groups.
void addGroundChoice(ws::Scene& scene, ws::GameObject& panel, LevelSelectionHunting& chooser,
                     EnvironmentSelectionFlow& flow);

/// The gun shop's panel (its UI, linked into `shop`) under `ui`, with the modal loading
/// panel; returns the panel (the shop's own object).
/// `music` is the screen's music, swapped for the loading sound while the loading panel shows.
ws::GameObject& addGunShopPanel(ws::Scene& scene, ws::GameObject& ui, EnvironmentSelectionFlow& flow,
                                ws::AudioSource& music);
/// The rifle stand seen by the shop's camera: "GunsModels" with the six turning rifle
/// models (Gun_Model), and the camera object ("Shop Camera").
struct Stand {
    ws::GameObject* models = nullptr;
    ws::GameObject* camera = nullptr;
    std::vector<ws::GameObject*> rifles;
};
Stand addRifleStand(ws::Scene& scene);

/// The shop's rifle names and the figures its detail bars show, 0..1 each.
struct RifleCard {
    std::string name, tagline;
    float damage, fireRate, zoom, clip;  ///< bar fill 0..1
    std::string damageText, fireRateText, zoomText, clipText;
};
RifleCard rifleCard(int rifle);

}  // namespace env_selection
