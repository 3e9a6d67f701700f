#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The animal choice before a rampage level: it shows the playable animals' models,
/// remembers the one to place in the rampage scene and loads that scene behind a
/// loading bar. Today it offers the free animal, number 0; buying the others comes with
/// the shop.
class HorseSelection : public ws::Component {
    WS_COMPONENT(HorseSelection)
    WS_OPERATIONS
  public:
    /// The animal number the rampage scene places; 0 each time the choice opens.
    static inline int playerSelectionIndex = 0;
    /// The animal last shown; the choice reopens on it within one run of the program.
    static inline int checkAnimal = 0;
    /// The rampage score the shop spends, as the last completed mission left it in "Score".
    static inline int score = 0;
    static inline ws::Ref<HorseSelection> HorseSelection_ins;

    /// The animals' models, index = animal number.
    std::vector<ws::Ref<ws::GameObject>> GOList;
    /// The animal shown.
    int _currentID = 0;
    ws::Ref<ws::GameObject> PlayButton;
    ws::Ref<ws::GameObject> PlayerSelectionPanel;
    /// The showroom floor and the score line, hidden while the level loads.
    ws::Ref<ws::GameObject> ground;
    ws::Ref<ws::Text> scoretext;
    /// The loading panel, its bar (0 … 1) and its percentage.
    ws::Ref<ws::GameObject> Loading;
    ws::Ref<ws::Slider> loadingSlider;
    ws::Ref<ws::Text> loadingText;

    /// Play: loads "GamePlay_Rampage" behind the loading bar.
    void ButtonNexLevel();
    /// Back to the mode choice, one place earlier in the build order.
    void ButtonBack();

    void awake() override;
    void start() override;

  private:
    void ShowID(int id);
};
