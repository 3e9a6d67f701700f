/*
 * Stores a chosen game mode, types its story and leads on to the next step. Two operations differ
 * only in their first letter and run in order: SelectMission records the mode, then selectMission
 * reads it back from settings and either loads a scene or opens the level panel. On a return from
 * rampage, start takes that second step by itself.
 */
#include "frontend/MissionSelection.h"

#include "frontend/ObjectList.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/TypedText.h"
#include "state/RampageReturn.h"
#include "state/SettingsKeys.h"

WS_DEFINE_OPERATIONS(MissionSelection, t.add("SelectMission", &MissionSelection::SelectMission);
                     t.add("selectMission", &MissionSelection::selectMission);
                     t.add("OnButtonBack", &MissionSelection::OnButtonBack);
                     t.add("PlayText", &MissionSelection::PlayText); t.add("StopText", &MissionSelection::StopText);)

void MissionSelection::start() {
    object_list::setActive(launchmission.get(), false);
    object_list::setActive(BackMain.get(), true);
    // Back from the last rampage mission: straight on the rampage list.
    if (RampageReturn::toMissionList) {
        // Cleared whatever the mode is, so the request acts once and a later visit starts on the
        // mode choice.
        RampageReturn::toMissionList = false;
        if (ws::Settings::getInt(keys::Mode) == ModeRampage) selectMission();
    }
}

void MissionSelection::SelectMission(int index) {
    if (index < ModeRampage || index > ModeSurvival) return;
    for (const auto& s : Selector) object_list::setActive(s.get(), false);
    ws::Settings::setInt(keys::Mode, index);
    object_list::setActive(launchmission.get(), true);
    // The old typing stops before the text is emptied and the story replaced, so it cannot go on
    // writing into the cleared text.
    StopText();
    if (ws::Text* text = LevelText.get()) text->text.clear();
    // A mode without a story gets an empty one, so the story of the previous choice is not typed
    // again.
    story = static_cast<std::size_t>(index) < storyT.size() ? storyT[static_cast<std::size_t>(index)] : std::string();
    object_list::setActive(object_list::at(Selector, index), true);
    PlayText();
}

void MissionSelection::selectMission() {
    if (ws::Settings::getInt(keys::Mode) == ModeHunting) {
        object_list::setActive(LoadingPanel.get(), true);
        if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(+2);
        return;
    }
    object_list::setActive(levelselectionpanel.get(), true);
    gameObject().setActive(false);
}

void MissionSelection::OnButtonBack() {
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(-1);
}

void MissionSelection::PlayText() {
    if (ws::TypedText* t = typing()) {
        // The constant is a time per character and the component wants a rate: 1 / 0.0125 gives 80
        // characters a second.
        t->charactersPerSecond = 1.f / kSecondsPerCharacter;
        t->clock = ws::TypingClock::GameTime;
        t->play(story);
    }
}

void MissionSelection::StopText() {
    if (LevelText.get() == nullptr) return;
    if (ws::TypedText* t = typing()) t->stop();
}

// Finds the component that types into LevelText, adding one if needed. A TypedText aimed at
// another text is passed over; the one added here gets its target at once, so later calls find it
// instead of adding a second.
ws::TypedText* MissionSelection::typing() {
    ws::Text* text = LevelText.get();
    if (text == nullptr) return nullptr;
    // The typing sits on the text's own object: it types only while the text can be seen.
    ws::GameObject& holder = text->gameObject();
    for (ws::TypedText* t : holder.getComponents<ws::TypedText>())
        if (t->target.get() == nullptr || t->target.get() == text) return t;
    auto& added = holder.addComponent<ws::TypedText>();
    added.target = text;
    return &added;
}
