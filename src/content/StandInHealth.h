#pragma once
#include "platform/core/Component.h"

/// The test meadow's player health until the game's own health component is wired in:
/// takes the "ApplyDamage" message, counts the hits and notes the death once.
class StandInHealth : public ws::Component {
    WS_COMPONENT(StandInHealth)
    WS_OPERATIONS
public:
    float TotalHealth = 100;
    float currentHealth = 100;
    int hits = 0;
    bool PlayerDied = false;

    void ApplyDamage(float amount);
};
