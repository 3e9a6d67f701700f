#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

/// The hunting ground and level choice: an environment (1 Forest, 2 Snow, 3 Desert), one
/// of its levels within "Unlocked" / "Unlocked2" / "Unlocked3", then on to the rifle
/// choice. A level button's children: 0 selection mark, 1 effect, 2 number label, 3 lock
/// badge, 4 hint; the button object's UiAnimation plays while the level is selected.
class LevelSelectionHunting : public ws::Component {
    WS_COMPONENT(LevelSelectionHunting)
    WS_OPERATIONS
  public:
    ws::Ref<ws::GameObject> GunSelectionPanel;
    ws::Ref<ws::GameObject> GunsModels;
    ws::Ref<ws::GameObject> LevelsSelectionPanel;
    /// The environment and level panel.
    ws::Ref<ws::GameObject> EnvirponmentPanel;
    /// View of the environment panel and view of the rifle choice.
    ws::Ref<ws::GameObject> cam1, cam2;
    ws::Ref<ws::GameObject> button;
    /// Entry 0: title while choosing an environment; entry 1: title while viewing a group.
    std::vector<ws::Ref<ws::GameObject>> titleTxt;
    /// Highlight of the chosen environment: 0 Forest, 1 Snow, 2 Desert.
    std::vector<ws::Ref<ws::GameObject>> MissionSelectors;
    /// Level list of each environment: 0 Forest, 1 Snow, 2 Desert.
    std::vector<ws::Ref<ws::GameObject>> Scrolviews;
    /// Level buttons of Forest, Snow and Desert, level 0 first.
    std::vector<ws::Ref<ws::GameObject>> Levels;
    std::vector<ws::Ref<ws::GameObject>> Levels1;
    std::vector<ws::Ref<ws::GameObject>> Levels2;
    /// Level groups shown by SelectMission.
    std::vector<ws::Ref<ws::GameObject>> LevelsContainer;
    /// Highest level index the player may choose in the shown environment.
    int UnlockedLevels = 0;
    /// Back button of the environment view.
    ws::Ref<ws::GameObject> BackMain;
    ws::Ref<ws::Button> Start_button;
    /// Set by SelectLevelAnimal.
    static inline std::string AnimalName;

    void start() override;

    void Environmen_Sel(int environment);
    void SelectLevel(int index);
    void Select_Env();
    void SelectMission(int group);
    void OnBackToMissions();
    void MainMenu();
    void Backtomain();
    void Select_Effect_off();
    void SelectLevelAnimal(std::string name);
    /// Refreshes the level list of the environment in "ModeSelection".
    void Start_();

  private:
    void levelSelectorsOff();
    void environmentSelectorsOff();
    /// The buttons of environment 1..3, or nullptr for any other value.
    std::vector<ws::Ref<ws::GameObject>>* buttonsOf(int environment);
};
