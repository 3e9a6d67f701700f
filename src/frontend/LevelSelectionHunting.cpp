/*
 * Drives the choice of hunting environment and level, keeping the chosen environment in settings
 * under ModeSelection rather than in a field. Environmen_Sel writes that key and Start_ reads it
 * back to unlock buttons; SelectLevel reads it again to find the button list and the GlobalScripts
 * index to set. An environment must therefore be stored before a level can be chosen. The helpers
 * map environments 1 to 3 to a key, a button list and an index, and their nullptr for other values
 * is what callers test to reject a choice.
 */
#include "frontend/LevelSelectionHunting.h"

#include <utility>

#include "frontend/ObjectList.h"
#include "frontend/UiAnimationSwitch.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "state/EnvironmentFlags.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"

WS_DEFINE_OPERATIONS(LevelSelectionHunting, t.add("Environmen_Sel", &LevelSelectionHunting::Environmen_Sel);
                     t.add("SelectLevel", &LevelSelectionHunting::SelectLevel);
                     t.add("Select_Env", &LevelSelectionHunting::Select_Env);
                     t.add("SelectMission", &LevelSelectionHunting::SelectMission);
                     t.add("OnBackToMissions", &LevelSelectionHunting::OnBackToMissions);
                     t.add("MainMenu", &LevelSelectionHunting::MainMenu);
                     t.add("Backtomain", &LevelSelectionHunting::Backtomain);
                     t.add("Select_Effect_off", &LevelSelectionHunting::Select_Effect_off);
                     t.add("SelectLevelAnimal", &LevelSelectionHunting::SelectLevelAnimal);
                     t.add("Start_", &LevelSelectionHunting::Start_);)

namespace {
// These are positions among a level button's children, so they rest on the child order in the
// scene. A missing child is skipped without an error, which makes a wrong position easy to
// overlook.
constexpr int kSelectionMark = 0;
constexpr int kEffect = 1;
constexpr int kHint = 4;
/// Build position of the mode choice.
constexpr int kModeChoiceScene = 2;

const char* unlockedKey(int environment) {
    switch (environment) {
        case 1:
            return keys::Unlocked;
        case 2:
            return keys::Unlocked2;
        case 3:
            return keys::Unlocked3;
        default:
            return nullptr;
    }
}

// The names run one behind the environment: 2 gives CurrLevelIndexHunting1 and 3 gives
// CurrLevelIndexHunting2. It must accept the same values as buttonsOf, because SelectLevel
// dereferences the result after testing only the button list.
int* levelIndexOf(int environment) {
    switch (environment) {
        case 1:
            return &GlobalScripts::CurrLevelIndexHunting;
        case 2:
            return &GlobalScripts::CurrLevelIndexHunting1;
        case 3:
            return &GlobalScripts::CurrLevelIndexHunting2;
        default:
            return nullptr;
    }
}
}  // namespace

// Returns the member list itself, not a copy. The same shift applies as for the level index:
// environment 2 uses Levels1.
std::vector<ws::Ref<ws::GameObject>>* LevelSelectionHunting::buttonsOf(int environment) {
    switch (environment) {
        case 1:
            return &Levels;
        case 2:
            return &Levels1;
        case 3:
            return &Levels2;
        default:
            return nullptr;
    }
}

// Clears whatever highlights the scene left on. Button locks are not touched here; they are set
// when Start_ runs.
void LevelSelectionHunting::start() {
    levelSelectorsOff();
    environmentSelectorsOff();
}

// Goes through all three lists, not just the shown one, so a mark left behind in another
// environment disappears too.
void LevelSelectionHunting::levelSelectorsOff() {
    for (auto* list : {&Levels, &Levels1, &Levels2})
        for (const auto& b : *list) {
            object_list::setActive(object_list::child(b.get(), kSelectionMark), false);
            ui_animation_switch::stop(b.get());
        }
}

void LevelSelectionHunting::environmentSelectorsOff() {
    for (const auto& s : MissionSelectors) {
        ws::GameObject* selector = s.get();
        if (selector == nullptr) continue;
        selector->setActive(false);
        // The highlight's animation belongs to the parent object, so it is stopped there; a
        // selector without a parent is only hidden.
        if (ws::Transform* parent = selector->transform().parent()) ui_animation_switch::stop(&parent->gameObject());
    }
}

// A value outside 1 to 3 is still stored, but highlights, lists and environment flags stay as they
// were, and Start_ then returns without touching a button.
void LevelSelectionHunting::Environmen_Sel(int environment) {
    const bool known = unlockedKey(environment) != nullptr;
    if (known) environmentSelectorsOff();
    // Must be written before Start_ is called below, since Start_ takes the environment from this
    // key and not from an argument.
    ws::Settings::setInt(keys::ModeSelection, environment);
    if (known) {
        // Environments count from 1 and the lists from 0: environment 2 gives entry 1, which
        // lights MissionSelectors[1] and shows Scrolviews[1] while entries 0 and 2 are hidden.
        const int entry = environment - 1;
        if (ws::GameObject* selector = object_list::at(MissionSelectors, entry)) {
            selector->setActive(true);
            if (ws::Transform* parent = selector->transform().parent())
                ui_animation_switch::play(&parent->gameObject());
        }
        // One ground's list at a time: the others would lie over it.
        for (int i = 0; i < static_cast<int>(Scrolviews.size()); ++i)
            object_list::setActive(object_list::at(Scrolviews, i), i == entry);
        EnvironmentFlags::choose(environment);
    }
    Start_();
}

// The stored number is the index of the highest open level, not a count. With 3 stored, buttons 0
// to 3 can be pressed; the later ones are shown as well but do not react.
void LevelSelectionHunting::Start_() {
    const int environment = ws::Settings::getInt(keys::ModeSelection);
    const char* key = unlockedKey(environment);
    auto* buttons = buttonsOf(environment);
    if (key == nullptr || buttons == nullptr) return;  // no ground chosen: no list to refresh
    const int count = static_cast<int>(buttons->size());
    UnlockedLevels = ws::Settings::getInt(key);
    // With 10 buttons and 12 stored, the key is lowered to 9 while UnlockedLevels stays 12 for
    // this pass, which still opens all of 0 to 9. The test for a non-empty list keeps -1 from
    // being written.
    if (count > 0 && UnlockedLevels >= count) ws::Settings::setInt(key, count - 1);
    if (UnlockedLevels < 0) {
        // Below the list: level 0 is always open, and the key goes back to where winning
        // level 0 raises it again.
        UnlockedLevels = 0;
        ws::Settings::setInt(key, 0);
    }
    for (int i = 0; i < count; ++i) {
        ws::GameObject* b = object_list::at(*buttons, i);
        if (b == nullptr) continue;
        b->setActive(true);
        if (auto* button = b->getComponent<ws::Button>()) button->interactable = i <= UnlockedLevels;
    }
}

// An index that is negative, past the end or on an empty entry returns early, leaving the previous
// level and its highlight in place.
void LevelSelectionHunting::SelectLevel(int index) {
    const int environment = ws::Settings::getInt(keys::ModeSelection);
    auto* buttons = buttonsOf(environment);
    ws::GameObject* chosen = buttons != nullptr ? object_list::at(*buttons, index) : nullptr;
    if (chosen == nullptr) return;  // no such level on the shown ground
    // Has to come before the new highlight: the chosen button is in one of the cleared lists, so
    // clearing afterwards would switch its mark off again.
    levelSelectorsOff();
    *levelIndexOf(environment) = index;
    object_list::setActive(object_list::child(chosen, kSelectionMark), true);
    ui_animation_switch::play(chosen);
}

// Moves to the rifle choice by swapping views and panels within the same scene; nothing is loaded.
void LevelSelectionHunting::Select_Env() {
    object_list::setActive(cam1.get(), false);
    object_list::setActive(cam2.get(), true);
    object_list::setActive(EnvirponmentPanel.get(), false);
    object_list::setActive(GunSelectionPanel.get(), true);
    object_list::setActive(GunsModels.get(), true);
}

// The group is a direct index from 0, unlike an environment. One out of range still swaps the
// titles but shows no container.
void LevelSelectionHunting::SelectMission(int group) {
    object_list::setActive(object_list::at(titleTxt, 1), true);
    object_list::setActive(BackMain.get(), false);
    object_list::setActive(object_list::at(titleTxt, 0), false);
    object_list::setActive(object_list::at(LevelsContainer, group), true);
}

// Reverses the title and back button changes of SelectMission, then runs Start_ so the buttons
// match the stored progress.
void LevelSelectionHunting::OnBackToMissions() {
    object_list::setActive(object_list::at(titleTxt, 1), false);
    object_list::setActive(BackMain.get(), true);
    object_list::setActive(object_list::at(titleTxt, 0), true);
    Start_();
}

void LevelSelectionHunting::MainMenu() {
    // Loads by a fixed build position, so kModeChoiceScene must follow if the scenes are
    // reordered.
    if (auto* scenes = ws::SceneManager::get()) scenes->load(kModeChoiceScene);
}

void LevelSelectionHunting::Backtomain() {
    for (const auto& b : Levels) object_list::setActive(object_list::child(b.get(), kHint), false);
}

void LevelSelectionHunting::Select_Effect_off() {
    for (const auto& b : Levels) object_list::setActive(object_list::child(b.get(), kEffect), false);
}

// The name is static: it is shared by all instances and outlives this component.
void LevelSelectionHunting::SelectLevelAnimal(std::string name) {
    AnimalName = std::move(name);
}
