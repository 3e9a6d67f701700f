/*
 * Takes damage off the health and logs the death once; later hits still lower the health and
 * count.
 */
#include "content/StandInHealth.h"

#include "platform/core/Log.h"

WS_DEFINE_OPERATIONS(StandInHealth, t.add("ApplyDamage", &StandInHealth::ApplyDamage);)

void StandInHealth::ApplyDamage(float amount) {
    currentHealth -= amount;
    ++hits;
    if (currentHealth <= 0 && !PlayerDied) {
        PlayerDied = true;
        ws::log("PlayerDied");
    }
}
