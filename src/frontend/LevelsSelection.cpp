/*
 * Keeps three level lists in step with the stored game mode and lets one level be marked for
 * launch. Each frame, update reads the mode, shows its list, bounds the number of open levels and
 * unlocks that many buttons. The SelectLevel methods check an index and pass it to chooseLevel,
 * which moves the mark and reveals launchmission. SelectScene then loads a scene at an offset that
 * depends on the mode. The mode is not cached, so a change made elsewhere shows at the next
 * update.
 */
#include "frontend/LevelsSelection.h"

#include <algorithm>

#include "frontend/ObjectList.h"
#include "platform/scenes/SceneManager.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Button.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"

WS_DEFINE_OPERATIONS(LevelsSelection, t.add("SelectLevel", &LevelsSelection::SelectLevel);
                     t.add("SelectLevel1", &LevelsSelection::SelectLevel1);
                     t.add("SelectLevel2", &LevelsSelection::SelectLevel2);
                     t.add("SelectScene", &LevelsSelection::SelectScene);)

namespace {
// The order differs from the hunting level buttons, where the selection mark is child 0, so the
// two sets of positions cannot be shared.
constexpr int kLockCover = 0;
constexpr int kSelectionMark = 1;
constexpr int kShine = 2;

const char* openLevelsKey(int mode) {
    switch (mode) {
        case 0:
            return keys::Tank1;
        case 1:
            return keys::Tank2;
        case 2:
            return keys::Tank3;
        default:
            return nullptr;
    }
}
}  // namespace

void LevelsSelection::hideScrolls() {
    for (const auto& s : LevelsScrolls) object_list::setActive(s.get(), false);
}

void LevelsSelection::awake() {
    hideScrolls();
}

// Leaves every list hidden; update brings up the one for the current mode.
void LevelsSelection::start() {
    hideScrolls();
    object_list::setActive(launchmission.get(), false);
}

void LevelsSelection::update() {
    const int mode = ws::Settings::getInt(keys::Mode);
    const char* key = openLevelsKey(mode);
    if (key == nullptr) return;  // a mode without a list: nothing to show
    for (int i = 0; i < static_cast<int>(LevelsScrolls.size()); ++i)
        object_list::setActive(object_list::at(LevelsScrolls, i), i == mode);

    // Clamped each frame, but written only when it changes: a write is durable (it reaches
    // the disk before it returns), far too slow to repeat every frame.
    const int stored = ws::Settings::getInt(key);
    // The key holds a count, so 1 means that only level 0 is open. A stored 0 becomes 1 and a
    // stored 14 becomes 10; after that write the two values agree and later frames skip it.
    const int open = std::clamp(stored, 1, kMaxOpenLevels);
    if (open != stored) ws::Settings::setInt(key, open);
    // The mode is 0, 1 or 2 from here on, because openLevelsKey gave nullptr for anything else. A
    // further mode would need an entry in this array and in the list array below.
    int* openField[] = {&levelOpen, &levelOpen1, &levelOpen2};
    *openField[mode] = open;

    std::vector<ws::Ref<ws::GameObject>>* lists[] = {&Levels, &Levels1, &Levels2};
    const auto& buttons = *lists[mode];
    // With 7 levels open but only 5 buttons, shown is 5: buttons 0 to 4 are unlocked and button 4
    // shines.
    const int shown = std::min(open, static_cast<int>(buttons.size()));
    for (int i = 0; i < shown; ++i) {
        ws::GameObject* b = object_list::at(buttons, i);
        if (b == nullptr) continue;
        if (auto* button = b->getComponent<ws::Button>()) button->interactable = true;
        object_list::setActive(object_list::child(b, kLockCover), false);
    }
    // The newest open level shines; a list shorter than its key shines its last level.
    if (shown > 0) object_list::setActive(object_list::child(object_list::at(buttons, shown - 1), kShine), true);
}

// Marks are cleared in all three lists first, so one set under another mode does not survive. The
// new mark comes last because its button is among those cleared.
void LevelsSelection::chooseLevel(std::vector<ws::Ref<ws::GameObject>>& list, int index) {
    for (auto* l : {&Levels, &Levels1, &Levels2})
        for (const auto& b : *l) object_list::setActive(object_list::child(b.get(), kSelectionMark), false);
    object_list::setActive(object_list::child(object_list::at(list, index), kSelectionMark), true);
    object_list::setActive(launchmission.get(), true);
}

// The index is checked before it is stored, so a bad one keeps both the earlier level and its
// mark.
void LevelsSelection::SelectLevel(int index) {
    if (object_list::at(Levels, index) == nullptr) return;  // no such level in the list
    GlobalScripts::CurrLevelIndex = index;
    chooseLevel(Levels, index);
}

void LevelsSelection::SelectLevel1(int index) {
    if (object_list::at(Levels1, index) == nullptr) return;
    chooseLevel(Levels1, index);
}

void LevelsSelection::SelectLevel2(int index) {
    if (object_list::at(Levels2, index) == nullptr) return;
    GlobalScripts::CurrentLevelsIndexSurvival = index;
    chooseLevel(Levels2, index);
}

// The offset counts from the current scene: rampage loads the next one, the other modes the one
// after it. Both depend on the build order.
void LevelsSelection::SelectScene() {
    object_list::setActive(LoadingPanel.get(), true);
    const int offset = ws::Settings::getInt(keys::Mode) == ModeRampage ? +1 : +2;
    if (auto* scenes = ws::SceneManager::get()) scenes->loadRelative(offset);
}
