#include "state/EnemyKillCounter.h"

namespace {
/// Constant-initialised, so it is empty before the counter's file offers its lookup.
constinit EnemyKillCounter::Lookup counterLookup = nullptr;
}  // namespace

bool EnemyKillCounter::offer(Lookup sharedInstance) {
    counterLookup = sharedInstance;
    return true;
}

EnemyKillCounter* EnemyKillCounter::shared() {
    return counterLookup ? counterLookup() : nullptr;
}
