/*
 * Runs the command-line parser on argument lists and checks both outcomes: options with the right
 * fields, or no value and an error text that names the problem. Every list goes through the local
 * parse helper. Each test first takes lists that must be accepted, then walks a table of bad
 * lists, each paired with a fragment of the message it must produce. The first test covers the
 * general options, the other two the hunting and rampage runs of the built-in player. One error
 * string is reused throughout a test, so it is emptied before each bad case.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace {
// Calls the parser as main would, with the program name as the first argument. The list is taken
// by value, so inserting the name leaves the caller's table of cases untouched.
std::optional<Options> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "wildshot");
    // The count includes the program name: {"--frames", "10"} gives 3. The const_cast only
    // satisfies the char** parameter; the texts are string literals and must not be written to.
    return Options::parse(int(args.size()), const_cast<char**>(args.data()), error);
}
}  // namespace

TEST(Options, ParsesTheHeadlessRunAndRejectsBadInputClearly) {
    std::string error;
    auto o = parse({"--headless", "--scene", "MainMenu", "--frames", "10", "--save-dir", "/tmp/x"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->scene, "MainMenu");
    EXPECT_EQ(o->frames, 10);
    EXPECT_EQ(o->saveDir, "/tmp/x");
    EXPECT_FALSE(o->timedemo);

    o = parse({"--screenshot", "shot.png", "--size", "640x360", "--seed", "18446744073709551615"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->screenshot, "shot.png");
    EXPECT_EQ(o->width, 640);
    EXPECT_EQ(o->height, 360);
    // The largest 64-bit seed must arrive unchanged. One more, 18446744073709551616, is in the
    // table below and must be refused, not wrapped round to 0.
    EXPECT_EQ(o->seed, UINT64_MAX);

    // A script run may have both --headless and --size, although the table below refuses that pair
    // when there is no script.
    o = parse({"--script", "steps.txt", "--save-dir", "/tmp/x", "--headless", "--size", "800x600"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->script, "steps.txt");
    o = parse({"--monkey", "2000", "--seed", "7", "--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->monkeyFrames, 2000);

    // The message is only a fragment, searched for inside the error, so a case fixes the part that
    // matters and leaves the rest of the wording free.
    struct Bad {
        std::vector<const char*> args;
        const char* message;
    };
    // A missing value and an empty one are separate cases: {"--frames"} ends before its value,
    // while {"--scene", ""} has one with no text in it. Both must be refused.
    for (const Bad& b : {Bad{{"--frames", "ten"}, "--frames takes a whole number"}, Bad{{"--frames"}, "needs a value"},
                         Bad{{"--frames", "-3"}, "--frames takes"}, Bad{{"--fly"}, "unknown option \"--fly\""},
                         Bad{{"--scene", ""}, "--scene needs a value, not an empty text"},
                         Bad{{"--save-dir", ""}, "--save-dir needs a value"},
                         Bad{{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
                         Bad{{"--seed", "-1"}, "--seed takes"}, Bad{{"--size", "big"}, "--size takes WIDTHxHEIGHT"},
                         // options that cannot work together, or that the mode would ignore
                         Bad{{"--headless", "--screenshot", "a.png"}, "cannot take a --screenshot"},
                         Bad{{"--timedemo", "--screenshot", "a.png"}, "use one of them"},
                         Bad{{"--headless", "--size", "640x360"}, "--headless has no window"},
                         Bad{{"--script", "s.txt"}, "--script needs --save-dir"},
                         Bad{{"--script", "s.txt", "--save-dir", "d", "--frames", "3"}, "--frames is not used"},
                         Bad{{"--script", "s.txt", "--save-dir", "d", "--monkey", "3"}, "cannot be combined"},
                         Bad{{"--monkey", "10", "--frames", "3"}, "leave out --frames"},
                         Bad{{"--monkey", "10", "--timedemo"}, "cannot be combined"}}) {
        // Without this, a message left by the case before could satisfy the next one, as with the
        // neighbouring fragments "--seed takes a whole number" and "--seed takes".
        error.clear();
        EXPECT_FALSE(parse(b.args, error));
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
}

TEST(Options, AutoplayTakesAHuntingLevelAndSaysWhatIsWrong) {
    std::string error;
    // Level 44 and rifle 5 are the highest values accepted; the table below refuses 45 and 6.
    auto o = parse({"--headless", "--autoplay", "hunting", "--env", "snow", "--level", "44", "--save-dir", "d",
                    "--seed", "3", "--rifle", "5", "--max-frames", "900"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplay, "hunting");
    EXPECT_EQ(o->env, "snow");
    EXPECT_EQ(o->level, 44);
    EXPECT_EQ(o->rifle, 5);
    EXPECT_EQ(o->maxFrames, 900);
    // Level 0 is a real level, so it must not be mistaken for a missing one: this list is
    // accepted, while the same kind of list without --level is refused below.
    o = parse({"--autoplay", "hunting", "--env", "forest", "--level", "0", "--save-dir", "d"}, error);
    ASSERT_TRUE(o) << error;
    // -1 marks the option as not given, because 0 is itself a valid rifle number.
    EXPECT_EQ(o->rifle, -1) << "no --rifle: the hunter takes rifle 0";
    EXPECT_FALSE(o->headless) << "without --headless it plays in a window (the attract mode)";
    // A timed run may be headless, although the first test shows that it may not be joined with
    // --screenshot.
    o = parse({"--headless", "--timedemo", "--scene", "GamePlay_Hunting"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->timedemo && o->headless);

    struct Bad {
        std::vector<const char*> args;
        const char* message;
    };
    // A complete hunting run, the same list that was accepted above, so whatever a case adds to it
    // is the only cause of its refusal.
    const std::vector<const char*> level{"--autoplay", "hunting", "--env", "forest", "--level", "0", "--save-dir", "d"};
    // Copies the base list before appending, so each case starts from the same arguments.
    auto with = [&](std::vector<const char*> more) {
        std::vector<const char*> args = level;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // The table goes from single bad values, through runs with a part missing, to options that
    // clash with --autoplay or need it. {"--level", "45"} lacks --autoplay too, yet must report
    // the range, while an in-range {"--headless", "--level", "3"} must report the missing
    // --autoplay. So a bad value takes precedence over a bad combination. "Forest" is refused
    // because the names are case-sensitive.
    for (const Bad& b : {
             Bad{{"--autoplay", "survival"},
                 "--autoplay plays \"hunting\" or \"rampage\" (the modes with a "
                 "built-in player), not \"survival\""},
             Bad{{"--autoplay"}, "--autoplay needs a value"},
             Bad{{"--autoplay", "hunting", "--env", "jungle"}, "--env takes forest, snow or desert, not \"jungle\""},
             Bad{{"--autoplay", "hunting", "--env", "Forest"}, "--env takes forest, snow or desert"},
             Bad{{"--level", "45"}, "--level takes a level index from 0 to 44"},
             Bad{{"--level", "-1"}, "--level takes"},
             Bad{{"--level", "1.5"}, "--level takes"},
             Bad{{"--rifle", "6"}, "--rifle takes a rifle number from 0 to 5, not \"6\""},
             Bad{{"--max-frames", "0"}, "--max-frames takes a whole number of frames (1 to"},
             Bad{{"--max-frames", "many"}, "--max-frames takes"},
             Bad{{"--autoplay", "hunting", "--level", "3", "--save-dir", "d"}, "needs the level to play: --env"},
             Bad{{"--autoplay", "hunting", "--env", "snow", "--save-dir", "d"}, "and --level N"},
             Bad{{"--autoplay", "hunting", "--env", "snow", "--level", "3"}, "--autoplay needs --save-dir DIR"},
             Bad{with({"--frames", "10"}), "use --max-frames F"},
             Bad{with({"--timedemo"}), "cannot be combined with --screenshot, --timedemo"},
             Bad{with({"--monkey", "10"}), "--autoplay is a run of its own"},
             Bad{with({"--script", "s.txt"}), "--autoplay is a run of its own"},
             Bad{with({"--screenshot", "a.png"}), "--autoplay is a run of its own"},
             Bad{{"--headless", "--level", "3"}, "they need --autoplay hunting"},
             Bad{{"--env", "snow"}, "they need --autoplay hunting"},
             Bad{{"--headless", "--rifle", "2", "--scene", "MainMenu"}, "they need --autoplay"},
             Bad{{"--headless", "--max-frames", "20"}, "they need --autoplay"},
         }) {
        error.clear();
        EXPECT_FALSE(parse(b.args, error)) << b.message;
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
}

TEST(Options, AutoplayTakesARampageMissionAndSaysWhatIsWrong) {
    std::string error;
    // Mission 9 and animal 4 are the highest accepted. Missions count from 0 here while their
    // buttons count from 1, so 9 is the button labelled 10.
    auto o = parse({"--headless", "--autoplay", "rampage", "--mission", "9", "--animal", "4", "--save-dir", "d",
                    "--max-frames", "600"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplay, "rampage");
    EXPECT_EQ(o->mission, 9);
    EXPECT_EQ(o->animal, 4);
    EXPECT_EQ(o->maxFrames, 600);
    // Besides the mode, only the mission and the save directory are required. The animal stays at
    // -1 when left out, since 0 is a real animal.
    o = parse({"--autoplay", "rampage", "--mission", "0", "--save-dir", "d"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->animal, -1) << "no --animal: the brawler plays animal 0";
    o = parse({"--headless", "--timedemo", "--scene", "GamePlay_Rampage"}, error);
    ASSERT_TRUE(o) << error;

    struct Bad {
        std::vector<const char*> args;
        const char* message;
    };
    // Accepted as it stands just above, so a refusal in a case built on it must come from the
    // added option.
    const std::vector<const char*> mission{"--autoplay", "rampage", "--mission", "0", "--save-dir", "d"};
    auto with = [&](std::vector<const char*> more) {
        std::vector<const char*> args = mission;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // The mix of modes is tried both ways: hunting options in a rampage run, and rampage options
    // in a hunting run. "2.0" is refused although its value is whole, so the number has to be
    // written as a plain integer.
    for (const Bad& b : {
             Bad{{"--mission", "10"},
                 "--mission takes a mission index from 0 to 9 (the mission button labelled N+1), "
                 "not \"10\""},
             Bad{{"--mission", "-1"}, "--mission takes"},
             Bad{{"--mission", "one"}, "--mission takes"},
             Bad{{"--mission"}, "--mission needs a value"},
             Bad{{"--animal", "5"}, "--animal takes an animal number from 0 to 4, not \"5\""},
             Bad{{"--animal", "2.0"}, "--animal takes"},
             Bad{{"--autoplay", "rampage", "--save-dir", "d"},
                 "--autoplay rampage needs the mission to play: "
                 "--mission N (0 to 9)"},
             Bad{{"--autoplay", "rampage", "--animal", "1", "--save-dir", "d"}, "needs the mission to play"},
             Bad{{"--autoplay", "rampage", "--mission", "3"}, "--autoplay needs --save-dir DIR"},
             Bad{with({"--env", "forest"}),
                 "--env, --level and --rifle choose a hunting level: --autoplay rampage "
                 "takes --mission N"},
             Bad{with({"--level", "2"}), "choose a hunting level"},
             Bad{with({"--rifle", "1"}), "choose a hunting level"},
             Bad{with({"--frames", "10"}), "use --max-frames F"},
             Bad{with({"--timedemo"}), "--autoplay is a run of its own"},
             Bad{{"--autoplay", "hunting", "--env", "forest", "--level", "0", "--mission", "2", "--save-dir", "d"},
                 "--mission and --animal choose a rampage mission: --autoplay hunting takes --env and --level"},
             Bad{{"--autoplay", "hunting", "--env", "forest", "--level", "0", "--animal", "2", "--save-dir", "d"},
                 "choose a rampage mission"},
             Bad{{"--headless", "--mission", "3"}, "they need --autoplay hunting or --autoplay rampage"},
             Bad{{"--animal", "1", "--scene", "GamePlay_Rampage"}, "they need --autoplay"},
         }) {
        // Neighbouring cases share fragments here too: "-1" and "one" both expect "--mission
        // takes", so an old message would hide a missing one.
        error.clear();
        EXPECT_FALSE(parse(b.args, error)) << b.message;
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
}
