/*
 * Schedules its own object's removal when it starts, provided a world is current.
 */
#include "rampage/DestroyP.h"

#include "platform/core/World.h"

namespace {
constexpr double kLifetime = 2.0;
}

void DestroyP::start() {
    if (ws::World* w = ws::World::current()) w->remove(gameObject(), kLifetime);
}
