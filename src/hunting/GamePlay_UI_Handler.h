#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/ModeDisplay.h"

/// The hunting display and result controller, as far as the shot, the hunted animals'
/// health and the player's health use it: the coin and kill counters, the head-shot and
/// body-shot rewards, the win test with its delayed result, the failure, and the zoom
/// reset after a kill. One per hunting scene; reached through its shared instance.
class GamePlay_UI_Handler : public ModeDisplay {
    WS_COMPONENT(GamePlay_UI_Handler)
    WS_OPERATIONS
  public:
    /// Coin counter.
    ws::Ref<ws::Text> coin;
    ws::Ref<ws::GameObject> successPanel;
    ws::Ref<ws::GameObject> failedPanel;
    /// Damage overlay flashed by contact hurters.
    ws::Ref<ws::GameObject> BloodImage;
    ws::Ref<ws::GameObject> ObjectivePanel;
    /// Set once the objective is acknowledged; until then target outlines stay off.
    bool highlighterScriptErrorRemover = false;
    /// "HEAD SHOT" / "BODY SHOT" and "$200" / "$100".
    ws::Ref<ws::Text> hitText;
    ws::Ref<ws::Text> ScoreText;
    /// Kill counter: kills so far, a slash, the kill target.
    ws::Ref<ws::Text> HuntedAnimal;
    /// Kill target per level index (45 entries).
    std::vector<int> kills;
    /// Result figures.
    ws::Ref<ws::Text> HeadShots, BodyShots, LevelBonusText, TotalBonus;
    int HeadCash = 0;
    int BodyCash = 0;
    int LevelBonusCash = 200;
    /// Level index of Forest, Snow and Desert.
    int currenlevel = 0, currenlevel1 = 0, currenlevel2 = 0;

    static inline ws::Ref<GamePlay_UI_Handler> _instance;
    static GamePlay_UI_Handler* instance();

    void HeadShotScore() override;
    void BodyShotScore() override;
    /// A hunted animal died: test the win.
    void Complete_level();
    /// Starts the zoom reset after a kill.
    void Sliderrofff();
    void Level_Failed() override;
    void Wait();
    void Level_Completed();
    void text_offHead();
    void text_offBody();

    /// The overlay is BloodImage.
    ws::Ref<ws::GameObject> bloodOverlay() const override { return BloodImage; }

    /// The level index of the chosen environment (-1 without one).
    int levelIndex() const;

    void awake() override;
    void start() override;
    void update() override;

  private:
    void announce(const char* what, const char* reward);
    int killTarget() const;
    ws::Task SliderOff();
};
