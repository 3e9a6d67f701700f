/*
 * Shows one model of GOList at a time and starts the rampage scene. start() hides the whole list
 * and shows number 0 through ShowID(), which records it in _currentID and checkAnimal. Both
 * buttons leave the scene, one through SceneLoadBar and the other by a relative scene load.
 */
#include "rampage/HorseSelection.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scenes/SceneManager.h"
#include "state/SceneLoadBar.h"

WS_DEFINE_OPERATIONS(HorseSelection, t.add("ButtonNexLevel", &HorseSelection::ButtonNexLevel);
                     t.add("ButtonBack", &HorseSelection::ButtonBack);)

namespace {
void show(const ws::Ref<ws::GameObject>& o, bool on) {
    if (ws::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

void HorseSelection::awake() {
    playerSelectionIndex = 0;
}

void HorseSelection::start() {
    HorseSelection_ins = ws::Ref<HorseSelection>(this);
    show(PlayerSelectionPanel, true);
    // Time runs at normal speed here even if a dialog stopped it before.
    ws::Time::setTimeScale(1.f);
    for (const auto& model : GOList) show(model, false);
    // Only the free animal can be chosen until the shop sells the others.
    ShowID(0);
}

void HorseSelection::ShowID(int id) {
    const int count = static_cast<int>(GOList.size());
    if (count == 0) return;
    // Wraps a step past either end: with 3 models, 3 becomes 0 and -1 becomes 2. Callers pass at
    // most the count.
    if (id == count) id = 0;
    if (id < 0) id = count - 1;
    // Hiding comes before showing, so choosing the animal already on display leaves it visible.
    if (_currentID >= 0 && _currentID < count) show(GOList[size_t(_currentID)], false);
    _currentID = id;
    ws::log("currentID ", _currentID, " ID :", id);
    show(GOList[size_t(id)], true);
    if (id == 0) {
        playerSelectionIndex = 0;
        show(PlayButton, true);
    }
    checkAnimal = _currentID;
}

void HorseSelection::ButtonNexLevel() {
    show(ground, false);
    for (const auto& model : GOList) show(model, false);
    if (ws::Text* score = scoretext.get()) score->gameObject().setActive(false);
    show(PlayerSelectionPanel, false);
    show(Loading, true);
    SceneLoadBarSetup setup;
    setup.sceneName = "GamePlay_Rampage";
    setup.bar = loadingSlider;
    setup.text = loadingText;
    setup.number = LoadBarNumber::Percent;
    setup.progressLogPrefix = "Pro :";
    SceneLoadBar::begin(std::move(setup));
}

void HorseSelection::ButtonBack() {
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(-1);
}
