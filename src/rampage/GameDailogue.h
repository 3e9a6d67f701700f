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
    /// The next mission; after the last one, the rampage mission list.
    void Btn_Next();
    /// The level is won: the mission index moves on (once per level), the complete dialog
    /// shows and the score is paid into "Score".
    void Complete();

    /// The mission this level was entered with (Restart plays it again).
    int playedIndex() const { return playedIndex_; }
    /// The level just won was the last mission.
    bool finishedLast() const { return finishedLast_; }

  protected:
    /// Remembers the mission played, brought into the table.
    void beginLevel(int missionIndex);

  private:
    int playedIndex_ = 0;
    bool finishedLast_ = false;
    /// The score last written to "Score" by this level (-1: none yet).
    int paid_ = -1;
};
