#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The rampage's failure dialog: it opens once per level, after the playable animal's
/// death, over a stopped game, and offers a restart or the way home. One shared instance.
class GameDialogs : public ws::Component {
    WS_COMPONENT(GameDialogs)
    WS_OPERATIONS
  public:
    ws::Ref<ws::GameObject> failedPanel, GameControls, PauseBtn, mobileControls;
    /// Played once, on this object's audio source, when the dialog opens.
    std::string lvlFail;
    /// A dialog was already opened in this scene.
    bool diaCalled = false;
    /// The level is lost (for the content that reacts to it).
    static inline bool isGameOver = false;

    static inline ws::Ref<GameDialogs> _instance;
    static GameDialogs* instance();

    /// Opens the failure dialog (at most once per scene) and stops the game.
    void OnFail();
    /// Buttons of the dialog: the level again, or back to the mode choice.
    void Restart();
    void Btn_Main();

    void awake() override;
};
