#include "app/Options.h"

#include <gtest/gtest.h>

namespace {
std::optional<Options> parse(std::vector<const char*> args, std::string& error) {
    args.insert(args.begin(), "wildshot");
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
    EXPECT_EQ(o->seed, UINT64_MAX);

    o = parse({"--script", "steps.txt", "--save-dir", "/tmp/x", "--headless", "--size", "800x600"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->script, "steps.txt");
    o = parse({"--monkey", "2000", "--seed", "7", "--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->monkeyFrames, 2000);

    struct Bad {
        std::vector<const char*> args;
        const char* message;
    };
    for (const Bad& b : {Bad{{"--frames", "ten"}, "--frames takes a whole number"}, Bad{{"--frames"}, "needs a value"},
                         Bad{{"--frames", "-3"}, "--frames takes"}, Bad{{"--fly"}, "unknown option \"--fly\""},
                         Bad{{"--scene", ""}, "--scene needs a value, not an empty text"},
                         Bad{{"--save-dir", ""}, "--save-dir needs a value"},
                         Bad{{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
                         Bad{{"--seed", "-1"}, "--seed takes"}, Bad{{"--size", "big"}, "--size takes WIDTHxHEIGHT"},
                         // options that cannot work together, or that the mode would ignore
                         Bad{{"--headless", "--screenshot", "a.png"}, "cannot take a --screenshot"},
                         Bad{{"--timedemo", "--screenshot", "a.png"}, "use one of them"},
                         Bad{{"--headless", "--timedemo"}, "is not available yet"},
                         Bad{{"--headless", "--size", "640x360"}, "--headless has no window"},
                         Bad{{"--script", "s.txt"}, "--script needs --save-dir"},
                         Bad{{"--script", "s.txt", "--save-dir", "d", "--frames", "3"}, "--frames is not used"},
                         Bad{{"--script", "s.txt", "--save-dir", "d", "--monkey", "3"}, "cannot be combined"},
                         Bad{{"--monkey", "10", "--frames", "3"}, "leave out --frames"},
                         Bad{{"--monkey", "10", "--timedemo"}, "cannot be combined"}}) {
        error.clear();
        EXPECT_FALSE(parse(b.args, error));
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
}
