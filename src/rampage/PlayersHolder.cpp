/*
 * Turns the stored shop selection into one visible animal at scene start. The selection index
 * picks matching entries from the animal, camera target and companion lists, while the start point
 * is chosen by its own index.
 */
#include "rampage/PlayersHolder.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/settings/SettingsStore.h"
#include "rampage/HorseSelection.h"
#include "rampage/ob.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"

namespace {
constexpr int kAnimals = 5;

// Gives nullptr for an index outside the list, so a short list skips that step.
ws::GameObject* entry(const std::vector<ws::Ref<ws::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[size_t(i)].get() : nullptr;
}
}  // namespace

void PlayersHolder::start() {
    const int k = HorseSelection::playerSelectionIndex;
    if (k < 0 || k >= kAnimals) return;
    // In any other mode `point` keeps the value it already holds.
    if (ws::Settings::getInt(keys::Mode) == ModeRampage) point = GlobalScripts::CurrLevelIndex;
    ws::log("point is:", point);

    ws::GameObject* animal = entry(Players, k);
    // A mission without a start point (after the last one) leaves the animal where the
    // scene put it rather than nowhere.
    if (animal != nullptr) {
        if (ws::GameObject* spawn = entry(SpawnPoint, point)) {
            // Moved before it is activated, so the animal is already in place when it appears.
            animal->transform().setPosition(spawn->transform().position());
            animal->transform().setRotation(spawn->transform().rotation());
        }
        animal->setActive(true);
    }
    if (ws::GameObject* eye = gameObject().scene()->findWithTag("MainCamera"))
        if (auto* orbit = eye->getComponent<ob>()) orbit->target = ws::Ref<ws::GameObject>(entry(CameraTarget, k));
    if (ws::GameObject* companion = entry(Attack, k)) companion->setActive(true);
    ws::Time::setTimeScale(1.f);
}
