#pragma once
#include "platform/core/Component.h"

/// The scene's count of enemy targets killed, as an enemy's health reports its death to it
/// (the hunting objective counter implements it).
class EnemyKillCounter : public ws::Component {
  public:
    /// An enemy target died.
    virtual void EnemyKilled() = 0;

    /// The counter through its class's shared instance; nullptr when there is none to find
    /// or no counter class is built in.
    static EnemyKillCounter* shared();
    /// The counter class's shared-instance lookup.
    using Lookup = EnemyKillCounter* (*)();
    /// Hands over the lookup; the counter's own file does it once, at program start, so the
    /// creatures never name the class.
    static bool offer(Lookup sharedInstance);
};
