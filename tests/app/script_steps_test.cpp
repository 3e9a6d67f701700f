/*
 * Feeds script text to parseScript() and checks what comes back, without starting a game or
 * playing a step. A good script yields a list of steps, each with a kind, a text, numbers and, for
 * comparisons, an operator. A bad one yields a result that tests false and a message in the
 * `error` argument. The tests go from the general steps to the timed holds and then to the
 * refusals with their wording.
 */
#include <gtest/gtest.h>

#include "app/ScriptSteps.h"

TEST(ScriptSteps, ReadsEveryStepWithItsValuesAndSkipsComments) {
    std::string error;
    const auto steps = parseScript(
        "# a comment\n\n  press  MORE GAMES \ndrag 10 20 30.5 40\nkey left shift\nframes 3\n"
        "seconds 1.5\nset Coins -7\nexpect-scene MainMenu\nexpect-text Do you really\n"
        "print-texts\nscreenshot out dir/a.png\nautoplay\nexpect-saved Unlocked2 >= 1\nexpect-saved-text Coins\n"
        "autoplay until-aimed\nautoplay until-aimed 60 80.5\n",
        error);
    ASSERT_TRUE(steps) << error;
    // The script has 17 lines; the comment and the blank one yield no step. The ASSERT guards the
    // indexing up to 14 below.
    ASSERT_EQ(steps->size(), 15u);
    const ScriptStep& press = (*steps)[0];
    EXPECT_EQ(press.kind, ScriptStep::Kind::Press);
    // Spaces around the text are dropped while the one inside it stays.
    EXPECT_EQ(press.text, "MORE GAMES");
    // Lines are counted as written, with the comment and the blank line included, so an error can
    // point into the script's own text.
    EXPECT_EQ(press.line, 3);
    EXPECT_EQ((*steps)[1].numbers, (std::vector<double>{10, 20, 30.5, 40}));
    EXPECT_EQ((*steps)[2].text, "left shift");
    EXPECT_EQ((*steps)[5].text, "Coins");
    EXPECT_EQ((*steps)[5].numbers[0], -7);
    EXPECT_EQ((*steps)[9].text, "out dir/a.png");
    EXPECT_EQ((*steps)[11].kind, ScriptStep::Kind::ExpectSaved);
    EXPECT_EQ((*steps)[11].text, "Unlocked2");
    EXPECT_EQ((*steps)[11].comparison, ">=");
    EXPECT_EQ((*steps)[11].numbers[0], 1);
    EXPECT_EQ((*steps)[12].text, "Coins");
    // Both forms of autoplay share one kind; the text tells them apart, and the optional range
    // goes into the numbers.
    EXPECT_EQ((*steps)[10].kind, ScriptStep::Kind::Autoplay);
    EXPECT_EQ((*steps)[10].text, "") << "plain autoplay plays to the result";
    EXPECT_EQ((*steps)[13].kind, ScriptStep::Kind::Autoplay);
    EXPECT_EQ((*steps)[13].text, "until-aimed");
    EXPECT_TRUE((*steps)[13].numbers.empty()) << "any range";
    EXPECT_EQ((*steps)[14].numbers, (std::vector<double>{60, 80.5}));
}

// Numbers are taken from the end of the line and what stands before them is the name, so "Car Pick
// 1" gives the name "Car Pick" and the number 1.
TEST(ScriptSteps, HoldsNameTheControlOrKeyAndTheSecondsLast) {
    std::string error;
    const auto steps =
        parseScript("hold JumpBtn 0.1\nstick MoveJoystick 0 -90 2.5\nhold-key left shift 3\nhold Car Pick 1\n", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 4u);
    EXPECT_EQ((*steps)[0].kind, ScriptStep::Kind::Hold);
    EXPECT_EQ((*steps)[0].text, "JumpBtn");
    EXPECT_EQ((*steps)[0].numbers, (std::vector<double>{0.1}));
    EXPECT_EQ((*steps)[1].kind, ScriptStep::Kind::Stick);
    EXPECT_EQ((*steps)[1].text, "MoveJoystick");
    // The seconds come last, after the stick's two values. Those may be negative, as -90 is here,
    // while a negative hold time is refused below.
    EXPECT_EQ((*steps)[1].numbers, (std::vector<double>{0, -90, 2.5}));
    EXPECT_EQ((*steps)[2].kind, ScriptStep::Kind::HoldKey);
    EXPECT_EQ((*steps)[2].text, "left shift");
    EXPECT_EQ((*steps)[3].text, "Car Pick") << "a name with spaces";
    for (const char* bad : {"hold JumpBtn\n", "hold 2\n", "hold JumpBtn -1\n", "stick MoveJoystick 0 -90\n",
                            "stick MoveJoystick 0 up 1\n", "hold-key shift forever\n"}) {
        EXPECT_FALSE(parseScript(bad, error)) << bad;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

TEST(ScriptSteps, ABrokenLineFailsBeforeAnythingPlaysAndIsNamed) {
    struct Bad {
        const char* script;
        // A fragment that must occur somewhere in the error, not the whole message.
        const char* message;
    };
    for (const Bad& b :
         {Bad{"frames 2\nclick 3 4\n", "line 2: \"click\" is no step"}, Bad{"press\n", "line 1: press needs a text"},
          Bad{"drag 1 2 3\n", "drag needs four numbers"}, Bad{"drag 1 2 3 nan\n", "\"nan\" is not a number"},
          Bad{"frames -1\n", "frames needs a whole number"}, Bad{"seconds forever\n", "seconds needs a number"},
          Bad{"set Coins 99999999999\n", "is not a 32-bit whole number"}, Bad{"print-texts now\n", "takes no values"},
          Bad{"expect-saved Coins 5\n", "needs a key, a comparison"},
          Bad{"expect-saved Coins ~ 5\n", "\"~\" is no comparison"}, Bad{"expect-saved-text\n", "needs one key"},
          Bad{"autoplay until-dark\n", "autoplay takes nothing (play to the result) or \"until-aimed\""},
          Bad{"autoplay until-aimed now\n", "autoplay takes nothing"},
          Bad{"autoplay until-aimed 80 60\n", "NEAR no more than FAR"},
          Bad{"autoplay until-aimed 60 far\n", "needs two ranges in metres"},
          Bad{"aim\n", "expect-saved-text, print-texts, screenshot, autoplay, autoplay until-aimed [NEAR FAR])"}}) {
        // A fresh string for each case, so a message left by an earlier script cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(parseScript(b.script, error)) << b.script;
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
}
