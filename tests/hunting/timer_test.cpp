// The hunting level's clock, played frame by frame in a scene with the hunting display.
#include "hunting/Timer.h"

#include <gtest/gtest.h>

#include "hunting/GamePlay_UI_Handler.h"
#include "platform/core/Time.h"
#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "support/HeadlessWorld.h"

namespace {
// The clock with the display that it reports failure to. Both panels start hidden, so finding one
// active later means that the run itself showed it.
struct Level {
    HeadlessWorld w;
    Timer* timer = nullptr;
    ws::Text* text = nullptr;
    ws::GameObject* timeUp = nullptr;
    ws::GameObject* failed = nullptr;

    explicit Level(int environment) {
        // The game state is static and would otherwise carry timeOver or GameStarted over from the
        // previous test.
        GlobalScripts::resetToInitialValues();
        ws::Settings::setInt(keys::ModeSelection, environment);
        ws::GameObject& display = w.scene->createObject("GameController");
        failed = &w.scene->createObject("FailedPanel");
        failed->setActive(false);
        display.addComponent<GamePlay_UI_Handler>().failedPanel = failed;
        timeUp = &w.scene->createObject("Timeup");
        timeUp->setActive(false);
        ws::GameObject& clock = w.scene->createObject("Timer");
        text = &clock.addComponent<ws::Text>();
        timer = &clock.addComponent<Timer>();
        timer->timerText = text;
        timer->Timeup = timeUp;
    }
    /// The objective acknowledged: the clock runs at normal speed.
    void start() {
        // Both are needed: the flag lets the clock count, and the time scale ends the near
        // standstill set behind the objective.
        GlobalScripts::GameStarted = true;
        ws::Time::setTimeScale(1.f);
    }
};
}  // namespace

TEST(Timer, ClockTextHasNoLeadingZerosAndNeverShowsSixtySeconds) {
    struct Case {
        float remaining;
        const char* text;
    };
    // Seconds are rounded before the split into minutes: 119.7 becomes 120 and so 2:0, not 1:60.
    // 125.7 becomes 126, or 2:6, and 9.5 rounds up to 10. Negative time reads as zero.
    for (const Case& c : {Case{90.f, "1:30"}, Case{125.7f, "2:6"}, Case{119.7f, "2:0"}, Case{59.6f, "1:0"},
                          Case{59.4f, "0:59"}, Case{9.5f, "0:10"}, Case{0.2f, "0:0"}, Case{-3.f, "0:0"}})
        EXPECT_EQ(Timer::clockText(c.remaining), c.text) << c.remaining;
}

TEST(Timer, WaitsBehindTheObjectiveThenCountsTurnsRedAndFailsTheLevelOnTime) {
    Level l(1);
    l.w.frames(1);
    EXPECT_FLOAT_EQ(l.timer->time, 300.f) << "until the level controller sets the level's limit";
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1e-7f) << "the scene stands almost still behind the objective";
    EXPECT_EQ(Timer::timemanager.get(), l.timer);
    // Set after the first frame, once the starting 300 s has been checked.
    l.timer->time = 90.f;
    l.w.frames(100);
    EXPECT_FLOAT_EQ(l.timer->time, 90.f) << "the clock waits for the objective";

    l.start();
    l.w.frames(1);
    // One frame has already been taken off the 90 s, but the rounding still gives 1:30.
    EXPECT_EQ(l.text->text, "1:30");
    l.w.frames(5000, 0.02);  // 100 s, longer than the level
    EXPECT_TRUE(GlobalScripts::timeOver);
    EXPECT_LE(l.timer->time, 0.f);
    // One step is 0.02 s, so the time can pass zero by at most that much; the extra 0.001 allows
    // for float error.
    EXPECT_GT(l.timer->time, -0.021f) << "it fails in the frame where the time first runs out, and stops";
    EXPECT_EQ(l.text->color, ws::Vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE(l.timeUp->activeSelf());
    EXPECT_TRUE(l.failed->activeSelf()) << "the hunting display's failure";
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);
}

TEST(Timer, AWonLevelOrAPauseStopsTheClockAndNoEnvironmentMeansNoFailure) {
    {
        // Of the 5 s, 60 steps of 0.02 s use 1.2 s. The 600 steps after the win are 12 s, enough
        // to fail the level if the clock still ran.
        Level won(2);
        won.w.frames(1);
        won.timer->time = 5.f;
        won.start();
        won.w.frames(60, 0.02);
        // A win and a timeout share this flag, so the clock stops for either.
        GlobalScripts::timeOver = true;  // the winning kill
        const float left = won.timer->time;
        won.w.frames(600, 0.02);
        EXPECT_FLOAT_EQ(won.timer->time, left);
        EXPECT_FALSE(won.failed->activeSelf());
    }
    {
        Level paused(3);
        paused.w.frames(1);
        paused.start();
        // GameStarted stays true during a pause; the zero time scale alone holds the clock.
        ws::Time::setTimeScale(0.f);
        paused.w.frames(300, 0.02);
        EXPECT_FLOAT_EQ(paused.timer->time, 300.f);
    }
    Level none(0);
    none.w.frames(1);
    none.timer->time = 1.f;
    none.start();
    // 100 steps make 2 s, twice the 1 s limit. Timeup still appears, as it does not depend on the
    // environment.
    none.w.frames(100, 0.02);
    EXPECT_TRUE(GlobalScripts::timeOver) << "time still runs out";
    EXPECT_TRUE(none.timeUp->activeSelf());
    EXPECT_FALSE(none.failed->activeSelf()) << "with no environment chosen no failure is called";
}
