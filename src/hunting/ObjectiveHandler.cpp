/*
 * Counts enemy deaths and writes the tally to the counter text; with TotalEnemies at 5, the third
 * kill shows "3/5". A static initialiser offers EnemyKillCounter a function that looks the handler
 * up when called, not when registered.
 */
#include "hunting/ObjectiveHandler.h"

#include <string>

#include "state/SharedInstance.h"

WS_DEFINE_OPERATIONS(ObjectiveHandler, t.add("EnemyKilled", &ObjectiveHandler::EnemyKilled);)

ObjectiveHandler* ObjectiveHandler::instance() {
    return sharedInstance(_instance);
}

namespace {
// An enemy's health reports its death through EnemyKillCounter.
[[maybe_unused]] const bool offered =
    EnemyKillCounter::offer([]() -> EnemyKillCounter* { return ObjectiveHandler::instance(); });
}  // namespace

void ObjectiveHandler::EnemyKilled() {
    if (objectiveType != ObjectiveTypes::Kill && Enemies == 0) return;
    --Enemies;
    ++KilledEnem;
    if (ws::Text* t = counterText.get()) t->text = std::to_string(KilledEnem) + "/" + std::to_string(TotalEnemies);
}
