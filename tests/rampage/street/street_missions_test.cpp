// The missions of the rampage street, played through the display: the statement typed at the
// start, the score against the target, the win 3 s after the target is reached with the
// dialog, the payout and the unlock (written once, not every frame), and where Next, Restart
// and Home lead, also after the last mission.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "creatures/DamageManagerPlayer.h"
#include "platform/core/Time.h"
#include "rampage/HorseSelection.h"
#include "rampage/Manager.h"
#include "rampage/MissionTable.h"
#include "rampage/street/StreetFixture.h"
#include "state/Globalscript.h"

namespace {

/// A value no game rule writes: a store still holding it was not written since.
constexpr int kUntouched = 987654;

// The object at `path` must carry a ws::Text: the component pointer is dereferenced without a
// check, so a wrong path type ends the run instead of failing one expectation.
std::string shownText(Street& s, const std::string& path) {
    return s.at(path).getComponent<ws::Text>()->text;
}

// Reads animal 0, so it fits only the streets here that are played with that animal.
ws::Vec3 standsAt(Street& s) {
    return s.animal(0).transform().position();
}

// Height is left out, so a body resting above or below its start marker still counts as standing
// on it. (0, 5, 0) and (3, 0, 4) are 5 apart here.
float flatDistance(const ws::Vec3& a, const ws::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

/// Raises the score as wrecking the city would, and plays until the dialog shows.
void winWith(Street& s, float score) {
    // The static score is written directly, so nothing has to be wrecked. The 3.2 s cover the 3 s
    // between reaching the target and the dialog, with a little to spare. A failed ASSERT below
    // leaves only this helper; the calling test runs on.
    Globalscript::Score = score;
    s.seconds(3.2f);
    ASSERT_TRUE(s.at("HUD/CompletePanel").activeInHierarchy());
}

TEST(StreetMissions, TheScoreShowsAgainstTheTargetAndReachingItWinsThreeSecondsLaterPayingOnce) {
    Street s;
    // The stored score starts well above what this mission pays, so the three possible rules give
    // different results after a win with 30: adding gives 530, keeping the best gives 500,
    // replacing gives 30.
    s.game->settings().set(keys::Tank1, 1);
    s.game->settings().set(keys::Score, 500);
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/LevelText"), "1");
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/ScoreText"), "0/30");

    // The display cuts the fraction off: 29.9 shows as 29. The 4 s outlast the 3 s delay, so a win
    // granted too early would already have its dialog up.
    Globalscript::Score = 29.9f;
    s.seconds(4.f);
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/ScoreText"), "29/30");
    EXPECT_TRUE(s.at("HUD/ScoreBar").activeInHierarchy());
    EXPECT_FALSE(s.at("HUD/CompletePanel").activeInHierarchy()) << "29.9 is not 30";

    // Exactly the target is enough. Two frames let the level notice it and hide the playing
    // controls, long before the dialog is due.
    Globalscript::Score = 30.f;
    s.frames(2);
    EXPECT_EQ(Manager::currentscore, 30);
    for (const char* group : {"HUD/ScoreBar", "HUD/Controls", "HUD/PauseButton", "HUD/CameraButton"})
        EXPECT_FALSE(s.at(group).activeInHierarchy()) << group << " leaves at once";
    // With the two frames above this stays just short of 3 s; the 0.3 s that follow carry it past.
    // Changing the delay means changing both waits.
    s.seconds(2.8f);
    EXPECT_FALSE(s.at("HUD/CompletePanel").activeInHierarchy()) << "not before 3 s";
    s.seconds(0.3f);
    ASSERT_TRUE(s.at("HUD/CompletePanel").activeInHierarchy());
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f) << "the city runs on behind the dialog";
    EXPECT_EQ(shownText(s, "HUD/CompletePanel/Card/Score"), "SCORE  30");
    EXPECT_EQ(shownText(s, "HUD/CompletePanel/Card/Mission"), "MISSION 1 OF 10 WON");
    // The index counts from 0 while Tank1 and the shown mission number count from 1, so winning
    // the first mission leaves index 1 and Tank1 2, both meaning the second mission.
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 1);
    EXPECT_EQ(s.game->settings().get(keys::Tank1), 2) << "the next mission opens";
    EXPECT_EQ(s.game->settings().get(keys::Score), 30) << "replaced, not added to";
    EXPECT_EQ(HorseSelection::score, 30);

    // The score held: nothing is completed (nor written) again, frame after frame.
    s.game->settings().set(keys::Score, kUntouched);
    s.game->settings().set(keys::Tank1, kUntouched);
    // Long enough for the 3 s delay to run out twice more. Any repeated payout or unlock would
    // overwrite the marker values, even one that wrote the same 30 or 2 again.
    s.seconds(8.f);
    EXPECT_EQ(s.game->settings().get(keys::Score), kUntouched);
    EXPECT_EQ(s.game->settings().get(keys::Tank1), kUntouched);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 1) << "advanced once";
}

TEST(StreetMissions, TheUnlockOnlyEverGrows) {
    // `mission` and `indexAfter` count from 0, the two Tank1 values from 1.
    struct Case {
        int mission, tank1Before, tank1After, indexAfter;
    };
    // In order: winning the newest mission opens the next (3 to 4); replaying the first with four
    // open keeps 4 but still moves the index on to 1; the ninth opens the tenth; the tenth opens
    // nothing more and the index stays at 9.
    for (const Case c : {Case{2, 3, 4, 3}, Case{0, 4, 4, 1}, Case{8, 9, 10, 9}, Case{9, 10, 10, 9}}) {
        Street s{0, c.mission};
        s.game->settings().set(keys::Tank1, c.tank1Before);
        // Half a point over the target taken from the mission table, so the cases hold when the
        // targets are retuned.
        winWith(s, float(mission_table::kTargets[size_t(c.mission)]) + 0.5f);
        EXPECT_EQ(s.game->settings().get(keys::Tank1), c.tank1After) << "mission index " << c.mission;
        EXPECT_EQ(GlobalScripts::CurrLevelIndex, c.indexAfter) << "mission index " << c.mission;
    }
}

// The win has already moved the index on, so Next plays the index as it stands while Restart has
// to go one back. Both ways must end on the start point that belongs to the resulting index.
TEST(StreetMissions, NextPlaysTheNextMissionFromItsStartPointAndRestartReplaysTheOneWon) {
    Street s;
    winWith(s, 31.f);
    ASSERT_TRUE(s.hands.press("NEXT"));
    s.frames(3);
    ASSERT_EQ(s.scene().name(), "GamePlay_Rampage");
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 1);
    EXPECT_EQ(Globalscript::Score, 0.f) << "a new level starts from nothing";
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/LevelText"), "2");
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/ScoreText"), "0/50");
    // Start points are numbered like the index, from 0: the level shown as "2" starts at "Mission
    // Start 1".
    EXPECT_LT(flatDistance(standsAt(s), s.object("Mission Start 1").transform().position()), 0.1f);
    EXPECT_FALSE(s.at("HUD/CompletePanel").activeInHierarchy());
    s.startMission();

    // 55 passes the second target of 50 and moves the index from 1 to 2, which makes the step back
    // to 1 by Restart visible.
    winWith(s, 55.f);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 2);
    ASSERT_TRUE(s.hands.press("RESTART"));
    s.frames(3);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 1) << "the mission just won, again";
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/ScoreText"), "0/50");
    EXPECT_LT(flatDistance(standsAt(s), s.object("Mission Start 1").transform().position()), 0.1f);
}

TEST(StreetMissions, NextAfterTheNinthMissionPlaysTheTenth) {
    // Index 8 is the ninth mission; its win moves the index to 9, the last valid one, so Next
    // still has a mission to play.
    Street s{0, 8};
    winWith(s, 210.f);
    ASSERT_TRUE(s.hands.press("NEXT"));
    s.frames(3);
    ASSERT_EQ(s.scene().name(), "GamePlay_Rampage");
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 9);
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/LevelText"), "10");
    EXPECT_LT(flatDistance(standsAt(s), s.object("Mission Start 9").transform().position()), 0.1f);
}

// The last win cannot move the index on, so Restart must not step back from 9 to 8 as it does
// after earlier missions, and Next has no level to open and leads to the list.
TEST(StreetMissions, AfterTheLastMissionRestartReplaysItAndNextOpensTheMissionList) {
    Street s{0, 9};
    s.game->settings().set(keys::Tank1, 10);
    winWith(s, 250.f);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 9) << "the index stays inside the table";
    EXPECT_EQ(s.game->settings().get(keys::Tank1), 10);
    // A held score past the last target is not paid again every frame either.
    s.game->settings().set(keys::Score, kUntouched);
    s.seconds(6.f);
    EXPECT_EQ(s.game->settings().get(keys::Score), kUntouched);
    // A score that grows on is paid once it has settled, once.
    Globalscript::Score = 262.f;
    // The stored value goes from the marker to 262, which proves a fresh write; the wait again
    // covers the 3 s that the new score has to settle.
    s.seconds(3.2f);
    EXPECT_EQ(s.game->settings().get(keys::Score), 262);

    ASSERT_TRUE(s.hands.press("RESTART"));
    s.frames(3);
    ASSERT_EQ(s.scene().name(), "GamePlay_Rampage");
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 9);
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/ScoreText"), "0/250");
    EXPECT_LT(flatDistance(standsAt(s), s.object("Mission Start 9").transform().position()), 0.1f);
    s.startMission();

    winWith(s, 251.f);
    ASSERT_TRUE(s.hands.press("NEXT"));
    // More frames than for a reopened level, as the mode scene must also bring up its mission list
    // before "Level 10" can be pressed.
    s.frames(15);
    ASSERT_EQ(s.scene().name(), "ModeSelection");
    // Straight on the rampage list: the tenth mission can be picked again at once.
    ASSERT_TRUE(s.hands.press("Level 10"));
    s.frames(15);
    ASSERT_TRUE(s.hands.press("Launch"));
    s.frames(3);
    EXPECT_EQ(s.scene().name(), "AnimalSelection");
    // The button's number counts from 1, so "Level 10" selects index 9.
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 9);
}

TEST(StreetMissions, ALevelEnteredPastTheLastMissionPlaysTheLastOne) {
    // Index 10 is one past the table of ten. It is brought back to 9 on entry, so the target,
    // title and start point all come from the last mission.
    Street s{0, 10};
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 9);
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/ScoreText"), "0/250");
    EXPECT_EQ(shownText(s, "HUD/MissionPanel/Card/Title"), "MISSION 10 OF 10");
    EXPECT_LT(flatDistance(standsAt(s), s.object("Mission Start 9").transform().position()), 0.1f);
}

// The payout is stored when the win completes, before any button is pressed, so leaving by Home
// loses neither the score nor the step to the next mission.
TEST(StreetMissions, HomeOnTheCompleteDialogGoesToTheModeChoiceWithTheScoreStored) {
    Street s;
    winWith(s, 44.f);
    ASSERT_TRUE(s.hands.press("HOME"));
    s.frames(3);
    EXPECT_EQ(s.scene().name(), "ModeSelection");
    EXPECT_EQ(s.game->settings().get(keys::Score), 44);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 1);
}

TEST(StreetMissions, TheStatementIsTypedACharacterATenthOfASecondWhileTheControlsWait) {
    // This street starts from the menu, so the mode and the mission index must be set before the
    // level is opened, which reads them to build the statement.
    Street s{Street::FromTheMenu{}};
    s.game->settings().set(keys::Mode, ModeRampage);
    GlobalScripts::CurrLevelIndex = 7;
    ASSERT_TRUE(s.game->openFirst("GamePlay_Rampage"));
    s.frames(1);
    const std::string statement = "Get started! Destroy the city and earn 190coins";
    EXPECT_TRUE(s.at("HUD/MissionPanel").activeInHierarchy());
    EXPECT_FALSE(s.at("HUD/Controls").activeInHierarchy());
    EXPECT_EQ(shownText(s, "HUD/MissionPanel/Card/Title"), "MISSION 8 OF 10");
    // At a tenth of a second a character, 1.01 s give ten: "Get starte". The extra hundredth keeps
    // the check off the very edge of the tenth character.
    s.seconds(1.01f);
    EXPECT_EQ(shownText(s, "HUD/MissionPanel/Card/MissionText"), statement.substr(0, 10));
    // The 47 characters need about 4.7 s, so after roughly 7 s in all the text is complete and the
    // panel could only stay because it waits for the player.
    s.seconds(6.f);
    EXPECT_EQ(shownText(s, "HUD/MissionPanel/Card/MissionText"), statement);
    EXPECT_TRUE(s.at("HUD/MissionPanel").activeInHierarchy()) << "it stays until the player starts";
    EXPECT_FALSE(s.at("HUD/Controls").activeInHierarchy());
    // A pause over the statement gives the controls back only with the start.
    ASSERT_TRUE(s.hands.press("PauseButton"));
    s.frames(2);
    ASSERT_TRUE(s.hands.press("RESUME"));
    s.frames(2);
    // Resuming normally brings the controls back; here the open statement must keep them hidden,
    // or the player could move before starting.
    EXPECT_FALSE(s.at("HUD/Controls").activeInHierarchy());
    EXPECT_TRUE(s.at("HUD/MissionPanel").activeInHierarchy());

    ASSERT_TRUE(s.hands.press("StartMission"));
    s.frames(2);
    EXPECT_FALSE(s.at("HUD/MissionPanel").activeInHierarchy());
    EXPECT_TRUE(s.at("HUD/Controls").activeInHierarchy());
}

}  // namespace

namespace {

// StartMission is never pressed here. The win itself has to take the statement panel away, or it
// would remain together with the complete dialog.
TEST(StreetMissions, AWinBeforeTheStatementIsClosedLeavesTheDialogAlone) {
    Street s{Street::FromTheMenu{}};
    s.game->settings().set(keys::Mode, ModeRampage);
    GlobalScripts::CurrLevelIndex = 0;
    ASSERT_TRUE(s.game->openFirst("GamePlay_Rampage"));
    s.frames(2);
    winWith(s, 30.f);
    EXPECT_FALSE(s.at("HUD/MissionPanel").activeInHierarchy());
    EXPECT_TRUE(s.hands.press("NEXT"));
}

TEST(StreetMissions, ADeathAfterTheWinLeavesTheWinStanding) {
    Street s;
    winWith(s, 35.f);
    s.animal(0).getComponent<DamageManagerPlayer>()->ApplyDamage(1000);
    // Time for the death to run its course until the failure dialog opens; the win stays in force,
    // so Next below still leads to the second mission.
    s.seconds(5.5f);
    // The failure dialog opened under the complete one, which keeps its way on.
    ASSERT_TRUE(s.at("HUD/FailedPanel").activeInHierarchy());
    ASSERT_TRUE(s.hands.press("NEXT"));
    s.frames(3);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 1);
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
    // Back at a fresh level: nothing of the failure is carried over, neither its panel, a stopped
    // clock nor the old score.
    EXPECT_EQ(shownText(s, "HUD/ScoreBar/ScorePill/ScoreText"), "0/50");
    EXPECT_FALSE(s.at("HUD/FailedPanel").activeInHierarchy());
}

}  // namespace
