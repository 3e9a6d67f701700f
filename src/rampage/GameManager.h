#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// The rampage level's game manager: the playable animal's death reaches it by the
/// operation "OnFail" (a delayed call after the death clip), and it opens the failure
/// dialog. One shared instance per scene.
class GameManager : public ws::Component {
    WS_COMPONENT(GameManager)
    WS_OPERATIONS
  public:
    static inline ws::Ref<GameManager> _instance;
    static GameManager* instance();

    /// Opens the shared failure dialog, if the scene has one.
    void OnFail();

    void awake() override;
};
