#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class LevelSelectionHunting;
class Guns_Selection;

/// Keeps the environment selection screen in step with the choices the game rules make:
/// a level button shows its lock badge and dims while it cannot be pressed; a level
/// group's "CHOOSE RIFLE" button shows once one of its levels is chosen; the ground cards
/// count their open levels; the rifle stand and its camera show exactly while the gun
/// shop does; the shop's rifle counter follows the rifle on show.
class EnvironmentSelectionFlow : public ws::Component {
    WS_COMPONENT(EnvironmentSelectionFlow)
    WS_OPERATIONS
  public:
    ws::Ref<LevelSelectionHunting> chooser;
    ws::Ref<Guns_Selection> shop;
    /// One per ground: its level group, its "CHOOSE RIFLE" button, its card's count line.
    std::vector<ws::Ref<ws::GameObject>> groups, nextButtons;
    std::vector<ws::Ref<ws::Text>> openCounts;
    /// The store keys of the grounds' open levels, in ground order.
    std::vector<std::string> unlockKeys;
    /// Level button colours while open and while locked.
    std::vector<ws::Vec4> openTints;
    ws::Vec4 lockedTint{0.3f, 0.32f, 0.33f, 1.f};
    /// The gun shop's panel, the stand's models and the two views.
    ws::Ref<ws::GameObject> shopPanel, standModels, groundView, shopView;
    ws::Ref<ws::Text> rifleCounter;
    /// The shop's way back to the level group, shown in hunting only (survival came for
    /// the rifle alone, its way back is to the modes).
    ws::Ref<ws::GameObject> backToLevels;
    /// The modal loading panel of the way into play, with its title and tip.
    ws::Ref<ws::GameObject> loadingPanel;
    ws::Ref<ws::Text> loadingTitle, loadingTip;
    /// The loading panel's picture: the chosen ground's.
    ws::Ref<ws::Image> loadingBackdrop;

    /// Each visit starts with no hunting ground chosen, so the gun shop sends a hunter who
    /// has not chosen one on this visit to the grounds rather than into a level without one.
    void awake() override;
    void update() override;

    /// Closes every level group (the way back to the ground cards).
    void CloseGroups();
    /// Shows the loading panel when the shop is on its way into play (the shop stays
    /// shown; it hides itself when it sends the player to choose a ground instead).
    void ShowLoading();
    /// From the gun shop back to the level group it was opened from.
    void BackToLevels();

  private:
    void keepLevelButtons();
    void keepShopView();
    int tipIndex_ = 0;
};

/// Turns its object slowly to and fro about the vertical axis, so the rifle on the shop's
/// stand shows its whole side and never turns its muzzle to the player.
class TurnTable : public ws::Component {
    WS_COMPONENT(TurnTable)
  public:
    float restYaw = 90.f;  ///< degrees: the side view
    float swing = 35.f;    ///< degrees either way of it
    float period = 10.f;   ///< seconds of one swing there and back
    void update() override;

  private:
    float time_ = 0.f;
};
