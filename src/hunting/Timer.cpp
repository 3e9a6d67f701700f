/*
 * Runs the level countdown and triggers the time-up handling. awake publishes the timer through
 * timemanager and slows the game; update then shows the time, subtracts the scaled frame time and
 * checks for expiry.
 */
#include "hunting/Timer.h"

#include <cmath>

#include "hunting/GamePlay_UI_Handler.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/NumberText.h"
#include "state/SettingsKeys.h"

namespace {
constexpr float kStartSeconds = 300.f;    // until the level controller sets the level's limit
constexpr float kObjectiveScale = 1e-7f;  // the scene stands almost still behind the objective
constexpr float kRedBelow = 10.f;
const ws::Vec4 kRed{1.f, 0.f, 0.f, 1.f};
}  // namespace

void Timer::awake() {
    time = kStartSeconds;
    timemanager = ws::Ref<Timer>(this);
    ws::Time::setTimeScale(kObjectiveScale);
}

// Negative time is clamped to zero and reads "0:0". 59.6 s rounds to 60 and splits into "1:0". The
// optional outputs receive the same two parts.
std::string Timer::clockText(float remaining, std::string* minutesOut, std::string* secondsOut) {
    // Whole seconds rounded once, then split: rounding the seconds alone would show 1:60.
    const long long total = std::llround(std::max(0.0, double(remaining)));
    const std::string m = std::to_string(total / 60), s = number_text::f0(double(total % 60));
    if (minutesOut) *minutesOut = m;
    if (secondsOut) *secondsOut = s;
    return m + ":" + s;
}

void Timer::update() {
    if (GlobalScripts::timeOver || !GlobalScripts::GameStarted) return;
    const std::string shown = clockText(time, &minutes, &seconds);
    if (ws::Text* t = timerText.get()) t->text = shown;
    time -= ws::Time::deltaTime();
    if (time < kRedBelow)
        if (ws::Text* t = timerText.get()) t->color = kRed;
    if (time > 0.f) return;
    if (ws::GameObject* notice = Timeup.get()) notice->setActive(true);
    // Only settings 1 to 3 report a failed level; other values still show the notice and stop the
    // clock.
    const int environment = ws::Settings::getInt(keys::ModeSelection);
    if (environment >= 1 && environment <= 3)
        if (GamePlay_UI_Handler* display = GamePlay_UI_Handler::instance()) display->Level_Failed();
    // Makes expiry happen once: the test at the top of update returns from the next frame on.
    GlobalScripts::timeOver = true;
}
