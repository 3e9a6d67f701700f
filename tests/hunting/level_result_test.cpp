// A hunting level from play to its result and out again: the payout, the unlock, pause,
// the ways out with the restart bar, and a first result that no later call changes.
#include <gtest/gtest.h>

#include "HuntScene.h"
#include "support/LogCapture.h"

namespace {
/// A level of `target` kills, acknowledged and under way.
struct Playing : hunt::Scene {
    // The kill target is set through the configure step because the scene copies the table into
    // the display when it is built; changing it afterwards would have no effect on that display.
    Playing(int environment, int level, int target)
        : hunt::Scene(environment, level, [&](hunt::Scene& s) { s.kills[size_t(level)] = target; }) {
        // One 20 ms frame passes before the objective is acknowledged, the same step as the 50
        // frames a second used by seconds().
        w.world.runFrame(0.02);
        display().OnObjectiveOk();
    }
    // True once the old display has been destroyed and the hunting scene is open again. Take the
    // reference before leaving; the scene name tells a reload from a move to the menu.
    bool reloaded(const ws::Ref<GamePlay_UI_Handler>& before) const {
        return !before && scenes->activeName() == "GamePlay_Hunting";
    }
};
}  // namespace

TEST(LevelResult, TwoHeadAndThreeBodyShotsPayDuringPlayAndTheBonusAtTheResult) {
    Playing p(1, 0, 5);
    for (int i = 0; i < 2; ++i) p.display().HeadShotScore();
    for (int i = 0; i < 3; ++i) p.display().BodyShotScore();
    // The score calls only show and pay a shot; the counters that the result panel reads are set
    // by hand here.
    GlobalScripts::HeadShots = 2;  // counted by the shot's hit detection
    GlobalScripts::BodyShots = 3;
    EXPECT_EQ(p.text("HitText"), "BODY SHOT");
    EXPECT_EQ(p.text("ScoreText"), "$100");
    p.seconds(2.6);
    // Two head shots at 200 and three body shots at 100 make 700.
    EXPECT_EQ(p.coins(), 700) << "each shot pays 2.5 s after its hit";
    EXPECT_FALSE(p.shown("HitText"));

    for (int i = 0; i < 5; ++i) p.kill();
    p.seconds(0.1);
    EXPECT_EQ(p.text("KillText"), "5/5");
    EXPECT_TRUE(GlobalScripts::timeOver) << "the clock stops at the winning kill";
    // With the 0.1 s above this is 2.9 s after the last kill, just short of the 3 s delay; the
    // next 0.2 s passes it.
    p.seconds(2.8);
    EXPECT_FALSE(p.shown("SuccessPanel")) << "the result waits 3 s of game time";
    p.seconds(0.2);
    ASSERT_TRUE(p.shown("SuccessPanel"));
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);
    EXPECT_EQ(p.text("HeadShots"), "2");
    EXPECT_EQ(p.text("BodyShots"), "3");
    EXPECT_EQ(p.text("LevelBonus"), "200");
    // 700 for the shots plus the level bonus of 200. The balance matches, so the result did not
    // pay the shots a second time.
    EXPECT_EQ(p.text("TotalBonus"), "900");
    EXPECT_EQ(p.coins(), 900);
}

TEST(LevelResult, AShotLateInTheWinningPhaseIsPaidWithTheResultAndOnlyOnce) {
    Playing p(1, 0, 1);
    p.display().BodyShotScore();
    GlobalScripts::BodyShots = 1;
    p.kill();
    p.seconds(2.6);
    EXPECT_EQ(p.coins(), 100) << "the winning shot is paid before the result";
    // At 2.6 s this shot's own payment would fall due at 5.1 s, but the result comes at 3 s and
    // has to include it: 100 already paid + 200 + 200 bonus = 500.
    p.display().HeadShotScore();  // one more animal inside the winning phase
    GlobalScripts::HeadShots = 1;
    p.seconds(0.5);
    ASSERT_TRUE(p.shown("SuccessPanel"));
    EXPECT_EQ(p.text("TotalBonus"), "500");
    EXPECT_EQ(p.coins(), 500) << "the total shown is the total paid";
    p.display().OnTapRestart();  // the game runs on for the restart bar
    // Takes game time from 3.1 s to about 6.1 s, beyond the late shot's 5.1 s, yet short of the
    // reload that ends the restart bar.
    p.seconds(3);
    EXPECT_EQ(p.coins(), 500) << "the late shot's own payment finds nothing left to pay";
}

// A win raises the stored value by one if the level index is at least that value. Stored 5 with
// level 3 stays 5, and with level 5 becomes 6; stored 2 with level 7 becomes 3, not 8.
TEST(LevelResult, OnlyWinningTheHighestOpenLevelOpensTheNextOne) {
    struct Case {
        int environment;
        const char* key;
        int stored, level, after;
    };
    for (const Case& c :
         {Case{1, keys::Unlocked, 5, 3, 5}, Case{1, keys::Unlocked, 5, 5, 6}, Case{2, keys::Unlocked2, 0, 0, 1},
          Case{3, keys::Unlocked3, 2, 7, 3}, Case{3, keys::Unlocked3, 9, 8, 9}}) {
        Playing p(c.environment, c.level, 1);
        // Stored after the level has opened, which works because the value is read when the result
        // comes.
        ws::Settings::setInt(c.key, c.stored);
        p.kill();
        p.seconds(3.1);
        ASSERT_TRUE(p.shown("SuccessPanel"));
        EXPECT_EQ(ws::Settings::getInt(c.key), c.after) << c.key << " at level " << c.level;
    }
}

TEST(LevelResult, PauseFreezesThePlayAndResumeGoesOn) {
    Playing p(2, 4, 3);
    p.display().HeadShotScore();
    p.seconds(1);
    p.display().OnTapPause();
    EXPECT_TRUE(p.shown("PausedPanel"));
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);
    const float left = Timer::timemanager->time;
    // These are ten seconds of frames, not of game time, which the pause has stopped.
    p.seconds(10);
    EXPECT_EQ(p.coins(), 0) << "the shot's payment waits";
    EXPECT_FLOAT_EQ(Timer::timemanager->time, left) << "the clock stands";

    // Muted by hand so that the full volume after resuming must come from OnTapResume.
    ws::AudioListener::setVolume(0.f);
    p.display().OnTapResume();
    EXPECT_FALSE(p.shown("PausedPanel"));
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(ws::AudioListener::volume(), 1.f);
    // One second before the pause and 1.6 s after it make 2.6 s of game time, just over the 2.5 s
    // payment delay.
    p.seconds(1.6);
    EXPECT_EQ(p.coins(), 200);
    EXPECT_LT(Timer::timemanager->time, left);
}

// The three level indexes start equal, and only the one for the played environment may advance:
// Forest level 10 gives 11, 10, 10. Level 44 is the last of 45, so from there the menu opens and
// no index moves.
TEST(LevelResult, NextGoesToTheFollowingLevelOrAfterTheLastToTheMenu) {
    struct Case {
        int environment, level;
        const char* scene;
        int forest, snow, desert;
    };
    for (const Case& c : {Case{1, 44, "MainMenu", 44, 44, 44}, Case{1, 10, "GamePlay_Hunting", 11, 10, 10},
                          Case{2, 0, "GamePlay_Hunting", 0, 1, 0}, Case{3, 43, "GamePlay_Hunting", 43, 43, 44},
                          Case{3, 44, "MainMenu", 44, 44, 44}}) {
        SCOPED_TRACE("environment " + std::to_string(c.environment) + ", level " + std::to_string(c.level));
        Playing p(c.environment, c.level, 1);
        // The value 50 turns up in the log line checked below, and being above any level played
        // here, it is not raised by the win.
        ws::Settings::setInt(keys::Unlocked, 50);
        p.kill();
        p.seconds(3.1);
        ASSERT_TRUE(p.shown("SuccessPanel"));
        ws::AudioListener::setVolume(0.3f);
        LogCapture log;
        float scale = 0.f, volume = 0.f;
        // Speed and volume are sampled inside the callback, right after the tap, because the scene
        // move at the end of the frame could alter them.
        p.press([&] {
            p.display().OnTapNext();
            scale = ws::Time::timeScale();
            volume = ws::AudioListener::volume();
        });
        EXPECT_FLOAT_EQ(scale, 1.f);
        EXPECT_FLOAT_EQ(volume, 1.f);
        EXPECT_EQ(DamageManager::KilledAnimal, 0);
        EXPECT_TRUE(log.contains("Unlock Levevels NO Main End50"));
        EXPECT_EQ(p.scenes->activeName(), c.scene);
        EXPECT_EQ(GlobalScripts::CurrLevelIndexHunting, c.forest);
        EXPECT_EQ(GlobalScripts::CurrLevelIndexHunting1, c.snow);
        EXPECT_EQ(GlobalScripts::CurrLevelIndexHunting2, c.desert);
    }
}

TEST(LevelResult, HomeAndRestartAtOnceLeaveAtFullSpeed) {
    for (bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "restart at once");
        Playing p(1, 2, 3);
        // One kill makes the zero count checked later a real reset.
        p.kill();
        p.display().Level_Failed();
        ws::AudioListener::setVolume(0.f);
        const ws::Ref<GamePlay_UI_Handler> before(&p.display());
        float scale = 0.f, volume = 0.f;
        p.press([&] {
            if (home)
                p.display().OnTapHome();
            else
                p.display().OnTapRestart_Success();
            scale = ws::Time::timeScale();
            volume = ws::AudioListener::volume();
        });
        EXPECT_FLOAT_EQ(scale, 1.f);
        EXPECT_FLOAT_EQ(volume, 1.f);
        EXPECT_EQ(DamageManager::KilledAnimal, 0);
        // Going home leaves the hunting scene built once; a restart builds it a second time.
        EXPECT_EQ(p.builds, home ? 1 : 2);
        if (home) {
            EXPECT_EQ(p.scenes->activeName(), "MainMenu");
        } else {
            EXPECT_TRUE(p.reloaded(before));
            EXPECT_TRUE(p.shown("ObjectivePanel")) << "the level starts over";
        }
    }
}

TEST(LevelResult, RestartFillsItsBarInTenSecondsThenReloads) {
    Playing p(1, 3, 3);
    p.kill();
    p.display().Level_Failed();
    EXPECT_TRUE(p.shown("FailedPanel"));
    ws::AudioListener::setVolume(0.f);
    const ws::Ref<GamePlay_UI_Handler> before(&p.display());
    p.display().OnTapRestart();
    EXPECT_FALSE(p.shown("FailedPanel"));
    EXPECT_TRUE(p.shown("LoadingPanel"));
    EXPECT_TRUE(p.display().loading);
    EXPECT_EQ(DamageManager::KilledAnimal, 0);
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(ws::AudioListener::volume(), 1.f);
    p.seconds(5);
    EXPECT_EQ(p.text("Percent"), "50 %");
    EXPECT_NEAR(p.object("LoadingBar").getComponent<ws::Slider>()->value(), 0.5f, 0.01f);
    p.display().OnTapRestart();  // a second tap does not start the bar over
    // 5 + 4.9 = 9.9 s gives 99 %. Had the second tap restarted the bar, it would be near 49 %.
    p.seconds(4.9);
    EXPECT_EQ(p.text("Percent"), "99 %");
    // At 10.2 s the bar is full but the reload waits until 10.5 s, which the next half second
    // passes.
    p.seconds(0.3);
    EXPECT_FALSE(p.reloaded(before)) << "the full bar stands for half a second";
    EXPECT_EQ(p.text("Percent"), "100 %");
    p.seconds(0.5);
    EXPECT_TRUE(p.reloaded(before));
    EXPECT_EQ(p.builds, 2) << "reloaded once";
    EXPECT_TRUE(p.shown("ObjectivePanel"));
}

TEST(LevelResult, TheClockStopsWhileTheRestartBarFills) {
    Playing p(1, 3, 3);
    Timer::timemanager->time = 4.f;  // the level would run out under the bar
    p.display().OnTapPause();
    p.display().OnTapRestart();
    // 9.5 s is well past the 4 s left on the clock but still before the reload, so a running clock
    // would have shown its notice by now.
    p.seconds(9.5);
    EXPECT_FALSE(p.shown("Timeup")) << "no time-up notice over the bar";
    EXPECT_FALSE(p.shown("FailedPanel"));
    EXPECT_TRUE(p.shown("LoadingPanel"));
}

// The first result of a level is final: later calls neither pay, nor show another panel,
// nor stop the game on the way out.
TEST(FirstResultIsFinal, ASecondKillInTheWinningPhasePaysOnceAndTheRestartBarFinishes) {
    Playing p(1, 0, 2);
    p.kill();
    p.kill();
    p.seconds(1);
    p.kill();  // counted, and starts a second delayed result
    EXPECT_EQ(DamageManager::KilledAnimal, 3);
    p.seconds(2.1);
    ASSERT_TRUE(p.shown("SuccessPanel"));
    EXPECT_EQ(p.coins(), 200);
    EXPECT_EQ(ws::Settings::getInt(keys::Unlocked), 1);
    p.display().OnTapPause();
    EXPECT_FALSE(p.shown("PausedPanel")) << "behind a result there is nothing to pause";

    const ws::Ref<GamePlay_UI_Handler> before(&p.display());
    p.display().OnTapRestart();
    p.seconds(2);  // the second result comes due now that time runs again
    EXPECT_EQ(p.coins(), 200) << "paid once";
    EXPECT_EQ(ws::Settings::getInt(keys::Unlocked), 1) << "unlocked once";
    EXPECT_FALSE(p.shown("SuccessPanel"));
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f) << "the bar keeps filling";
    // 2 + 8.6 = 10.6 s since the tap, just past the 10.5 s the bar needs, so neither the late
    // result nor the ignored pause held it up.
    p.seconds(8.6);
    EXPECT_TRUE(p.reloaded(before));
}

TEST(FirstResultIsFinal, AFailedLevelIsNeverPaidAfterwards) {
    struct Case {
        const char* how;
        bool pauseInstead;
    };
    // The player dies in the winning phase; or pauses there and restarts from the pause.
    for (const Case& c : {Case{"failed", false}, Case{"restarted from the pause", true}}) {
        Playing p(2, 5, 1);
        // Equal to the level played, so a win that slipped through would raise it to 6 and be
        // noticed.
        ws::Settings::setInt(keys::Unlocked2, 5);
        p.kill();
        p.seconds(1);
        if (c.pauseInstead) {
            p.display().OnTapPause();
        } else {
            p.display().Level_Failed();
            EXPECT_TRUE(p.shown("FailedPanel"));
        }
        p.seconds(5);
        const ws::Ref<GamePlay_UI_Handler> before(&p.display());
        p.display().OnTapRestart();
        // The win was due 3 s after the kill. One second ran before the interruption and 2.5 s run
        // here, so its moment passes while the bar fills.
        p.seconds(2.5);
        EXPECT_FALSE(p.shown("SuccessPanel")) << c.how;
        EXPECT_EQ(p.coins(), 0) << c.how;
        EXPECT_EQ(ws::Settings::getInt(keys::Unlocked2), 5) << c.how;
        EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f) << c.how;
        p.display().Level_Failed();  // an animal still mauls the player behind the bar
        EXPECT_FALSE(p.shown("FailedPanel")) << c.how;
        EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f) << c.how;
        // 2.5 + 8.1 = 10.6 s brings the bar past its reload, showing that the late failure did not
        // stop it.
        p.seconds(8.1);
        EXPECT_TRUE(p.reloaded(before)) << c.how;
    }
}
