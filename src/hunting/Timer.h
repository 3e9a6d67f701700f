#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

/// The hunting level's clock. Made first in the hunting scene: it holds the game almost
/// still (time scale 1e-7) behind the objective screen and starts at 300 s, which the
/// level controller replaces with the level's time limit. Once the objective is
/// acknowledged (`GameStarted`) it counts game time down, shows minutes and seconds, turns
/// red under 10 s and fails the level when it runs out. A level won (`timeOver`) stops it.
class Timer : public ws::Component {
    WS_COMPONENT(Timer)
  public:
    /// Time display.
    ws::Ref<ws::Text> timerText;
    /// Remaining seconds.
    float time = 300.f;
    /// The time-up notice.
    ws::Ref<ws::GameObject> Timeup;
    /// The last minutes and seconds shown.
    std::string minutes;
    std::string seconds;

    /// The level timer of the open scene.
    static inline ws::Ref<Timer> timemanager;

    void awake() override;
    void update() override;

    /// The clock's text for `remaining` seconds: minutes and seconds without leading zeros
    /// (125.7 s reads "2:6"). Seconds that round up to a whole minute carry into it, so
    /// 119.7 s reads "2:0", never "1:60".
    static std::string clockText(float remaining, std::string* minutesOut = nullptr, std::string* secondsOut = nullptr);
};
