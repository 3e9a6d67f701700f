#pragma once
#include "platform/input/Touch.h"
#include "rampage/GameDailogue.h"

/// The rampage level's manager: the camera-drag flag the orbit camera reads and the
/// camera button's quarter turns of the chase camera, on top of the display groups and
/// the pause of GameDailogue. One shared instance per scene, set when it is created.
class Manager : public GameDailogue {
    WS_COMPONENT(Manager)
    WS_OPERATIONS
  public:
    static inline ws::Ref<Manager> Instance;
    static Manager* instance();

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

    void awake() override;
};
