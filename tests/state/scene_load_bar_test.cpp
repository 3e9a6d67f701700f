#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/SceneLoadBar.h"
#include "support/HeadlessWorld.h"

namespace {

/// A menu scene with a loading panel (bar and text) and a gameplay scene to load behind it.
struct LoadFixture {
    HeadlessWorld w{false};
    ws::SceneManager* scenes;
    ws::Ref<ws::Slider> bar;
    ws::Ref<ws::Text> text;

    LoadFixture() {
        scenes = &w.world.addSystem(std::make_unique<ws::SceneManager>(w.world));
        scenes->addToBuildList("Menu", [this](ws::Scene& s) {
            ws::GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<ws::Canvas>();
            ws::GameObject& panel = s.createObject("Loading", &canvas);
            bar = &s.createObject("Bar", &panel).addComponent<ws::Slider>();
            text = &s.createObject("Percent", &panel).addComponent<ws::Text>();
        });
        scenes->addToBuildList("GamePlay_Hunting", [](ws::Scene& s) { s.createObject("Level"); });
        scenes->load("Menu");
    }
    SceneLoadBarSetup setup(std::string scene = "GamePlay_Hunting") {
        return {std::move(scene), bar, text, "<size=35>{0}%</size>", LoadBarNumber::WholePercent, ""};
    }
    bool inMenu() const { return scenes->activeName() == "Menu"; }
};

}  // namespace

// However fast the scene builds (here: in one frame), the bar needs its 7 s of game time,
// the scene stays until the bar reads full, and it switches within a frame or two after.
TEST(SceneLoadBar, FillsInSevenSecondsOfGameTimeAndSwitchesOnlyWhenFull) {
    for (const int fps : {30, 60}) {
        SCOPED_TRACE(fps);
        LoadFixture f;
        const double dt = 1.0 / fps;
        ASSERT_TRUE(SceneLoadBar::begin(f.setup()));
        double elapsed = 0;
        float lastBar = 0.f;
        int frames = 0;
        while (f.inMenu() && frames < 20 * fps) {
            lastBar = f.bar->value();
            f.w.frames(1, dt);
            elapsed += dt;
            ++frames;
        }
        ASSERT_EQ(f.scenes->activeName(), "GamePlay_Hunting");
        EXPECT_FLOAT_EQ(lastBar, 1.f) << "the frame before the switch showed a full bar";
        EXPECT_GE(elapsed, 7.0) << "never before the bar had its 7 s";
        EXPECT_LE(elapsed, 7.0 + 4 * dt) << "and not long after";
    }
}

TEST(SceneLoadBar, TextFollowsTheBarFromZeroToOneHundred) {
    LoadFixture f;
    SceneLoadBar::begin(f.setup());
    f.w.frames(1, 0.05);  // the wait of one frame: nothing loads or moves yet
    EXPECT_FLOAT_EQ(f.bar->value(), 0.f);
    EXPECT_EQ(SceneLoadBar::running()->load(), nullptr);
    f.w.frames(70, 0.05);  // 3.5 s of filling
    EXPECT_NEAR(f.bar->value(), 0.5f, 1e-4f);
    EXPECT_EQ(f.text->text, "<size=35>50%</size>");
    EXPECT_EQ(f.text->plainText(), "50%");
    ASSERT_NE(SceneLoadBar::running()->load(), nullptr);
    EXPECT_FALSE(SceneLoadBar::running()->activationAllowed()) << "the scene is ready but the bar is not full";
    f.w.frames(69, 0.05);
    EXPECT_EQ(f.text->text, "<size=35>99%</size>");
    EXPECT_TRUE(f.inMenu());
    f.w.frames(1, 0.05);
    EXPECT_EQ(f.text->text, "<size=35>100%</size>");
    f.w.frames(2, 0.05);
    EXPECT_EQ(f.scenes->activeName(), "GamePlay_Hunting");
}

TEST(SceneLoadBar, ProgressTextFormats) {
    struct Case {
        const char* format;
        LoadBarNumber number;
        float value;
        const char* text;
    };
    for (const Case& c :
         {Case{"<size=35>{0}%</size>", LoadBarNumber::WholePercent, 0.5f, "<size=35>50%</size>"},
          Case{"<size=35>{0}%</size>", LoadBarNumber::WholePercent, 0.f, "<size=35>0%</size>"},
          Case{"<size=35>{0}%</size>", LoadBarNumber::WholePercent, 0.996f, "<size=35>100%</size>"},
          Case{"{0}", LoadBarNumber::Percent, 0.5f, "50 %"}, Case{"{0}", LoadBarNumber::Percent, 1.f, "100 %"},
          Case{"{0} / {0}", LoadBarNumber::WholePercent, 0.25f, "25 / 25"},
          Case{"Loading", LoadBarNumber::Percent, 0.25f, "Loading"}})
        EXPECT_EQ(SceneLoadBar::progressText(c.format, c.number, c.value), c.text) << c.format << " " << c.value;
}

// A paused game (time scale 0) holds the bar and the scene: the fill counts game time.
TEST(SceneLoadBar, APausedGameHoldsTheBar) {
    LoadFixture f;
    SceneLoadBar::begin(f.setup());
    f.w.frames(50, 0.02);
    const float before = f.bar->value();
    ws::Time::setTimeScale(0.f);
    f.w.frames(600, 0.02);
    EXPECT_FLOAT_EQ(f.bar->value(), before);
    EXPECT_TRUE(f.inMenu());
    ws::Time::setTimeScale(1.f);
    f.w.frames(400, 0.02);
    EXPECT_EQ(f.scenes->activeName(), "GamePlay_Hunting");
}

// A second tap on play while the bar runs must not start a second load behind it.
TEST(SceneLoadBar, ASecondRequestWhileLoadingJoinsTheRunningLoad) {
    LoadFixture f;
    ws::Ref<SceneLoadBar> first = SceneLoadBar::begin(f.setup());
    f.w.frames(10, 0.02);
    ws::Ref<SceneLoadBar> second = SceneLoadBar::begin(f.setup());
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(f.w.world.scene()->findAll<SceneLoadBar>(true).size(), 1u);
    f.w.frames(400, 0.02);
    EXPECT_EQ(f.scenes->activeName(), "GamePlay_Hunting");
}

TEST(SceneLoadBar, LogsTheProgressLineWhenAskedAndNamesAMissingScene) {
    LoadFixture f;
    SceneLoadBarSetup withLog = f.setup();
    withLog.progressLogPrefix = "Pro :";
    SceneLoadBar::begin(withLog);
    f.w.frames(2, 0.02);
    EXPECT_TRUE(ws::Log::contains("Pro :0"));

    LoadFixture g;
    ws::Log::clearCapture();
    SceneLoadBar::begin(g.setup("GamePlay_Nowhere"));
    g.w.frames(400, 0.02);
    EXPECT_TRUE(ws::Log::contains("\"GamePlay_Nowhere\" is not in the build list"));
    EXPECT_TRUE(g.inMenu());
    EXPECT_FALSE(SceneLoadBar::running()) << "a load that could not start does not block the next tap";
}

// A panel without a bar (or one removed on the way) still waits its 7 s and then switches.
TEST(SceneLoadBar, WithoutABarTheFillIsCountedAlone) {
    LoadFixture f;
    SceneLoadBarSetup setup = f.setup();
    setup.bar.reset();
    ws::Ref<SceneLoadBar> loader = SceneLoadBar::begin(setup);
    f.w.frames(176, 0.02);
    EXPECT_NEAR(loader->fill(), 0.5f, 1e-3f);
    EXPECT_EQ(f.text->text, "<size=35>50%</size>");
    f.w.frames(170, 0.02);
    EXPECT_TRUE(f.inMenu());
    f.w.frames(10, 0.02);
    EXPECT_EQ(f.scenes->activeName(), "GamePlay_Hunting");
}
