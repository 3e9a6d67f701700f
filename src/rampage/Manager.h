#pragma once
#include <vector>

#include "platform/input/Touch.h"
#include "platform/ui/Text.h"
#include "rampage/GameDailogue.h"

/// The rampage level's manager: the score display and the win check (a mission is won when
/// the whole part of the rampage score reaches its target, the dialog 3 s later), the
/// camera-drag flag the orbit camera reads and the camera button's quarter turns of the
/// chase camera, on top of the display groups and dialogs of GameDailogue. One shared
/// instance per scene, set when it is created.
class Manager : public GameDailogue {
    WS_COMPONENT(Manager)
    WS_OPERATIONS
  public:
    static inline ws::Ref<Manager> Instance;
    static Manager* instance();

    /// The whole part of the rampage score, refreshed every frame.
    static inline int currentscore = 0;
    /// The targets shown on the display, by mission index (the win check uses the mission
    /// table's own).
    std::vector<int> totalscoretoAchieve;
    /// Score display ("37/50") and mission number.
    ws::Ref<ws::Text> SText, Level;
    /// The fire effect: the first child of the object tagged "fire".
    ws::Ref<ws::GameObject> FireParticles;
    /// A sound object soundonanimal starts over.
    ws::Ref<ws::GameObject> sound;

    /// The camera-drag area is pressed.
    bool touched = false;
    /// The finger (or the mouse, ws::kMouseTouchId) pressing the drag area, so the orbit
    /// camera follows that finger and not one resting on the move stick.
    int touchedPointer = ws::kMouseTouchId;
    /// Where the camera button's cycle stands (0 … 3).
    int Camswitcher = 0;

    /// The drag area pressed and let go.
    void touchOn();
    void touchOff();
    /// The camera button: the chase camera's offset steps 90, 180, 270, 360, then again.
    void CamRotate();
    void fireon();
    void fireoff();
    /// Hides `sound` and shows it again 1.3 s later, so its audio starts over.
    void soundonanimal();
    /// The mission is won (scheduled by the win check).
    void success();

    void awake() override;
    void start() override;
    void update() override;

  private:
    void ss();
    /// A success is scheduled and not yet run.
    bool successDue_ = false;
    /// The score the display shows (-1: nothing yet), so it is rewritten only on change.
    int shown_ = -1;
    /// The score a success was last scheduled for.
    int scheduledFor_ = -1;
};
