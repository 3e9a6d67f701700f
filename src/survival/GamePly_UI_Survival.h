#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/ModeDisplay.h"

/// The survival display, as far as the shot and the player's health use it: the coin
/// counter, the head-shot and body-shot rewards, the failure and the zoom reset after a
/// kill. One per survival scene; reached through its shared instance.
class GamePly_UI_Survival : public ModeDisplay {
    WS_COMPONENT(GamePly_UI_Survival)
    WS_OPERATIONS
  public:
    ws::Ref<ws::Text> coin;
    ws::Ref<ws::GameObject> successPanel, failedPanel, pausedPanel, loadingPanel;
    ws::Ref<ws::GameObject> ObjectivePanel;
    /// Shot announcement and its reward.
    ws::Ref<ws::Text> hitText, ScoreText;
    int HeadCash = 0, BodyCash = 0, LevelBonusCash = 200;
    int currenlevel = 0;

    static inline ws::Ref<GamePly_UI_Survival> _instance;
    static GamePly_UI_Survival* instance();

    void HeadShotScore() override;
    void BodyShotScore() override;
    void text_offHead();
    void text_offBody();
    void Level_Failed() override;
    /// None: contact hurters flash nothing in survival.
    ws::Ref<ws::GameObject> bloodOverlay() const override { return {}; }
    /// Resets the rifle's zoom 4 real seconds after a kill.
    void SliderOffCall();

    void start() override;
    void update() override;

  private:
    void announce(const char* what, const char* reward);
    void hideAnnouncement();
    ws::Task SliderOff();
};
