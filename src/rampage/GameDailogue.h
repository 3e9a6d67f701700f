#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The rampage level's display groups and its pause dialog. The level's own rules (score,
/// missions, results) build on it in Manager.
class GameDailogue : public ws::Component {
    WS_COMPONENT(GameDailogue)
    WS_OPERATIONS
  public:
    /// The display groups ClearUI hides and ShowUI shows.
    ws::Ref<ws::GameObject> ScoreBar, Controls, PauseButton, CameraButton;
    /// The level-complete dialog.
    ws::Ref<ws::GameObject> CompletePanel;
    ws::Ref<ws::GameObject> PausePanel;
    /// The mission index was already advanced for this level.
    bool lvlcomplete = false;

    /// Hides, and shows, CameraButton, Controls, ScoreBar and PauseButton.
    void ClearUI();
    void ShowUI();

    /// Buttons of the scene.
    void Pause_btn();
    void DailoguePause();
    void Resume_btn();
    void Restart();
    void Btn_Main();
};
