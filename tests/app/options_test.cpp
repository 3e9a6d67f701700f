#include <gtest/gtest.h>

#include "app/Options.h"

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

    o = parse({"--timedemo", "--screenshot", "shot.png"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->timedemo);
    EXPECT_EQ(o->screenshot, "shot.png");

    struct Bad {
        std::vector<const char*> args;
        const char* message;
    };
    for (const Bad& b : {Bad{{"--frames", "ten"}, "--frames takes a whole number"}, Bad{{"--frames"}, "needs a value"},
                         Bad{{"--frames", "-3"}, "--frames takes"}, Bad{{"--fly"}, "unknown option \"--fly\""}}) {
        error.clear();
        EXPECT_FALSE(parse(b.args, error));
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
}
