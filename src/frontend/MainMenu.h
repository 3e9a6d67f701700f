#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

/// The main menu's buttons: on to the mode choice, the more-games, rate-us and
/// privacy pages, and the quit confirmation. No behaviour of its own per frame.
class MainMenu : public ws::Component {
    WS_COMPONENT(MainMenu)
    WS_OPERATIONS
  public:
    /// The quit-confirmation dialog, hidden at start by the scene.
    ws::Ref<ws::GameObject> dialogexit;
    /// Address of the privacy-policy page (a setting of the build).
    std::string privacyUrl;

    void Play();
    void LoadNext();
    void Continue();
    void MoreGames();
    void FeedBack();
    void PrivacyLink();
    void Exit();
    void ButtonYes();
    void ButtonNo();
};
