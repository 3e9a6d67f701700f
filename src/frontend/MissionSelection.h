#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace ws {
class TypedText;
}

/// The game-mode choice: 0 rampage, 1 hunting, 2 survival. Choosing stores the mode under
/// "Mode", lights its highlight and types its story; the launch button moves on to the
/// level list of this screen (rampage, survival) or to the environment choice (hunting).
class MissionSelection : public ws::Component {
    WS_COMPONENT(MissionSelection)
    WS_OPERATIONS
  public:
    /// Highlight of each choice, entry = choice index.
    std::vector<ws::Ref<ws::GameObject>> Selector;
    /// The story of each choice.
    std::vector<std::string> storyT;
    /// The story being typed.
    std::string story;
    /// Where the story is typed.
    ws::Ref<ws::Text> LevelText;
    /// The launch button, hidden until a choice is made.
    ws::Ref<ws::GameObject> launchmission;
    ws::Ref<ws::GameObject> BackMain;
    /// The level list panel of this screen.
    ws::Ref<ws::GameObject> levelselectionpanel;
    /// Shown before the environment choice loads.
    ws::Ref<ws::GameObject> LoadingPanel;

    /// Game seconds between two typed characters (80 a second).
    static constexpr float kSecondsPerCharacter = 0.0125f;

    void start() override;

    void SelectMission(int index);
    void selectMission();
    void OnButtonBack();
    /// Types `story` into `LevelText` from an empty text.
    void PlayText();
    /// Stops the typing, keeping what is shown.
    void StopText();

  private:
    ws::TypedText* typing();
};
