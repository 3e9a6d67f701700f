// The objective screen of a hunting level: its text, the kill counter it opens with, the
// chosen rifle, and what acknowledging it starts.
#include <gtest/gtest.h>

#include "HuntScene.h"
#include "weapon/rifle/Guns_Selection.h"

namespace {
// Neither prefix ends in a space, so each expected string below adds its own gap before the
// number, and the differences between levels stay visible in the rows.
const std::string kHunt = "Find Animals In the Forest with help of Map & Hunt The";
const std::string kKill = "Find Animals In the Forest with help of Map & kill The";
}  // namespace

// objectiveText is called without a scene, so the result depends on its five arguments alone.
// Levels 0 to 12 are given one name, 15 and 20 two, 40 and 44 three. The last row passes one name
// where level 20 takes two, and the answer is an empty string, not a partial sentence.
TEST(Objective, TextJoinsPrefixTargetKindsAndTimeExactlyAsWritten) {
    struct Case {
        int environment, level, target;
        std::vector<std::string> names;
        float time;
        std::string text;
    };
    // The time prints in its shortest form: 120.f becomes "120" and 90.5f stays "90.5". Two names
    // are joined by " and "; with three, the first pair is joined by " , ", spaces on both sides.
    for (const Case& c : {
             // Forest 0's prefix ends in one space: one space between "The" and the number.
             Case{1, 0, 3, {"Deer"}, 120.f, kHunt + " 3 Deer With In 120 Seconds"},
             Case{2, 0, 3, {"Deer"}, 120.f, kHunt + "3 Deer With In 120 Seconds"},
             Case{1, 1, 4, {"Moose"}, 90.5f, kKill + "  4 Moose With In 90.5 Seconds"},
             Case{3, 2, 2, {"Boar"}, 60.f, kHunt + "  2 Boar With In 60 Seconds"},
             Case{1, 12, 2, {"Bear"}, 100.f, "Carefully Find And Kill  2 Bear With In 100 Seconds"},
             Case{2, 12, 2, {"Bear"}, 100.f, kHunt + "2 Bear With In 100 Seconds"},
             // From 15 on the number touches the first kind.
             Case{2, 20, 4, {"Bear", "Wolf"}, 90.f, kHunt + "4Bear and Wolf With In 90 Seconds"},
             Case{1, 15, 6, {"Deer", "Moose"}, 150.f, kKill + " 6Deer and Moose With In 150 Seconds"},
             Case{3, 40, 9, {"Deer", "Fox", "Rhino"}, 240.f, kHunt + "9Deer , Fox and Rhino With In 240 Seconds"},
             Case{1, 44, 9, {"Elk", "Bison", "Goat"}, 300.f, kKill + "9Elk , Bison and Goat With In 300 Seconds"},
             // Outside the tables there is no text.
             Case{1, 45, 3, {"Deer"}, 120.f, ""},
             Case{1, -1, 3, {"Deer"}, 120.f, ""},
             Case{0, 0, 3, {"Deer"}, 120.f, ""},
             Case{4, 0, 3, {"Deer"}, 120.f, ""},
             Case{2, 20, 4, {"Bear"}, 90.f, ""},
         })
        EXPECT_EQ(GamePlay_UI_Handler::objectiveText(c.environment, c.level, c.target, c.names, c.time), c.text)
            << "environment " << c.environment << ", level " << c.level;
}

// Here the names are not passed in: the scene has to find them from environment and level, so a
// change to the level's kinds shows up as a wrong sentence.
TEST(Objective, TheSceneShowsTheLevelsKindsByTemplateNameAndItsKillCounter) {
    struct Case {
        int environment, level, target;
        float time;
        std::string text;
    };
    for (const Case& c : {Case{1, 0, 3, 120.f, kHunt + " 3 Deer With In 120 Seconds"},
                          Case{2, 20, 4, 90.f, kHunt + "4Bear and Wolf With In 90 Seconds"},
                          Case{3, 40, 5, 200.f, kHunt + "5Deer , Fox and Rhino With In 200 Seconds"},
                          Case{2, 44, 5, 210.f, kKill + "5Moose , Goat and Rhino With In 210 Seconds"}}) {
        // The hook fills only the slot of the level under test, so the text and the counter match
        // only if both read the target and the limit at that same index.
        hunt::Scene h(c.environment, c.level, [&](hunt::Scene& s) {
            s.kills[size_t(c.level)] = c.target;
            s.times[size_t(c.level)] = c.time;
        });
        EXPECT_EQ(h.text("ObjectiveText"), c.text) << "environment " << c.environment << ", level " << c.level;
        EXPECT_EQ(h.text("KillText"), "0/" + std::to_string(c.target));
        EXPECT_TRUE(h.shown("ObjectivePanel"));
    }
}

// Level 45 is one past the last level with a text. Environment 0 adds the case where no
// environment is chosen either; both must leave the scene's own placeholder texts in place.
TEST(Objective, ALevelOutsideTheTablesKeepsTheScenesTextAndHasNoCounterAndNoWin) {
    for (int environment : {0, 1}) {
        hunt::Scene h(environment, 45);
        EXPECT_EQ(h.text("ObjectiveText"), "OBJECTIVE");
        h.display().OnObjectiveOk();
        for (int i = 0; i < 4; ++i) h.kill();
        // Four seconds after the last kill leave room for a delayed win screen, so its absence
        // means that no win was found.
        h.seconds(4);
        EXPECT_EQ(DamageManager::KilledAnimal, 4);
        EXPECT_EQ(h.text("KillText"), "KILLS") << "no counter without a kill target";
        EXPECT_FALSE(GlobalScripts::timeOver) << "no win test";
        EXPECT_FALSE(h.shown("SuccessPanel"));
    }
}

TEST(Objective, OnlyTheChosenRifleIsShown) {
    // The choice is a static, set before the scene is built so that it is already there when the
    // rifles are shown or hidden.
    Guns_Selection::g_no = 3;
    hunt::Scene h(1, 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(h.shown("Rifle" + std::to_string(i)), i == 3) << i;
        EXPECT_EQ(h.shown("Dummy" + std::to_string(i)), i == 3) << i;
    }
    // Statics outlive the scene; without this, later tests in the same run would start with rifle
    // 3.
    Guns_Selection::g_no = 0;
}

TEST(Objective, AcknowledgingItStartsTheLevelAtFullSpeedAndSound) {
    hunt::Scene h(1, 0);
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1e-7f) << "the scene stands almost still behind the objective";
    EXPECT_FALSE(h.display().highlighterScriptErrorRemover);
    // The volume and timeOver get values opposite to the expected ones, so the checks below prove
    // that OnObjectiveOk writes both.
    ws::AudioListener::setVolume(0.2f);
    GlobalScripts::timeOver = true;
    h.w.world.runFrame(0.02);  // tapped within a frame, as a button is
    h.display().OnObjectiveOk();
    EXPECT_TRUE(GlobalScripts::GameStarted);
    EXPECT_FALSE(GlobalScripts::timeOver);
    EXPECT_FALSE(h.shown("ObjectivePanel"));
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(ws::AudioListener::volume(), 1.f);
    EXPECT_TRUE(h.display().highlighterScriptErrorRemover);
    h.seconds(1);
    // Starting from a two-minute limit, one second of play leaves about 119 s, which reads as one
    // minute and 59 seconds.
    EXPECT_EQ(Timer::timemanager->timerText->text, "1:59") << "the level clock runs";
}

// Buttons find their operation by its name as a string, which the compiler can't check: renaming
// an operation without its entry would fail only here. One of them is then called by name, to show
// that the lookup reaches the real method.
TEST(Objective, TheButtonsOfTheScreensReachTheDisplayByName) {
    hunt::Scene h(1, 0);
    for (const char* op : {"OnObjectiveOk", "OnTapPause", "OnTapResume", "OnTapNext", "OnTapRestart",
                           "OnTapRestart_Success", "OnTapHome"})
        EXPECT_TRUE(h.display().operations().has(op)) << op;
    EXPECT_TRUE(h.display().call("OnObjectiveOk"));
    EXPECT_FALSE(h.shown("ObjectivePanel"));
}
