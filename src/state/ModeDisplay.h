#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "state/SettingsKeys.h"

/// What the shot and the creatures tell the display of the mode being played. The hunting
/// and the survival display implement it; the weapon and creature code sit below the modes
/// and reach a display only through here.
class ModeDisplay : public ws::Component {
  public:
    /// A bullet is about to strike a head: announce it and pay its reward.
    virtual void HeadShotScore() = 0;
    /// A bullet is about to strike a body: announce it and pay its reward.
    virtual void BodyShotScore() = 0;
    /// The player died: the level is lost.
    virtual void Level_Failed() = 0;
    /// The overlay a contact hurter flashes on the player; empty for a display without one.
    virtual ws::Ref<ws::GameObject> bloodOverlay() const = 0;

    /// The display of the mode stored under "Mode", through its class's shared instance;
    /// nullptr in a mode without a display (rampage) or when the mode's display is not built in.
    static ModeDisplay* current();
    /// A display class's shared-instance lookup.
    using Lookup = ModeDisplay* (*)();
    /// Hands over the lookup of `mode`'s display. Each display's own file does it once, at
    /// program start, so code below the modes never names the class.
    static bool offer(GameMode mode, Lookup sharedInstance);
};
