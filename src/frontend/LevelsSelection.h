#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The level list of the mode-choice screen: up to 10 levels per game mode, opened by
/// "Tank1" (mode 0), "Tank2" (mode 1) and "Tank3" (mode 2). A level button's children:
/// 0 lock cover, 1 selection mark, 2 shine effect, 3 number label.
class LevelsSelection : public ws::Component {
    WS_COMPONENT(LevelsSelection)
    WS_OPERATIONS
  public:
    /// Level buttons of game mode 0 (rampage), 1 and 2 (survival), level 0 first.
    std::vector<ws::Ref<ws::GameObject>> Levels;
    std::vector<ws::Ref<ws::GameObject>> Levels1;
    std::vector<ws::Ref<ws::GameObject>> Levels2;
    /// The three lists' containers, entry i for game mode i.
    std::vector<ws::Ref<ws::GameObject>> LevelsScrolls;
    /// Shown once a level is chosen.
    ws::Ref<ws::GameObject> launchmission;
    ws::Ref<ws::GameObject> BackMain;
    /// Open levels of each list, as last read.
    int levelOpen = 0;
    int levelOpen1 = 0;
    int levelOpen2 = 0;
    /// Shown while the next scene loads.
    ws::Ref<ws::GameObject> LoadingPanel;
    ws::Ref<ws::Slider> loadingBar;
    ws::Ref<ws::Text> loadingText;

    /// Most levels a list opens.
    static constexpr int kMaxOpenLevels = 10;

    void awake() override;
    void start() override;
    void update() override;

    void SelectLevel(int index);
    void SelectLevel1(int index);
    void SelectLevel2(int index);
    void SelectScene();

  private:
    void hideScrolls();
    void chooseLevel(std::vector<ws::Ref<ws::GameObject>>& list, int index);
};
