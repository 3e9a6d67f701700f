// The hunting level controller in a scene of its own: the level's time limit, its animal
// kinds and the spots their groups take.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "hunting/LevelsContoller.h"
#include "hunting/Timer.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/settings/SettingsStore.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "support/HeadlessWorld.h"

namespace {
struct Level {
    HeadlessWorld w;
    Timer* timer = nullptr;
    LevelsContoller* levels = nullptr;

    /// A scene with the clock, `spots` spawn spots in a row and the 15 animal templates;
    /// every level has `groups` spawn calls and a time limit of 100 + its index.
    Level(int environment, int index, int spots, int groups) {
        GlobalScripts::resetToInitialValues();
        GlobalScripts::CurrLevelIndexHunting = GlobalScripts::CurrLevelIndexHunting1 =
            GlobalScripts::CurrLevelIndexHunting2 = index;
        ws::Settings::setInt(keys::ModeSelection, environment);
        timer = &w.scene->createObject("Timer").addComponent<Timer>();
        ws::GameObject& root = w.scene->createObject("Targets_Root");
        for (int i = 0; i < spots; ++i)
            w.scene->createObject("Spot" + std::to_string(i), &root)
                .transform()
                .setPosition({float(i) * 10.f, 0.f, 0.f});
        ws::GameObject& kinds = w.scene->createObject("TargetsObject");
        for (int i = 0; i < 15; ++i) w.scene->createObject("Animal" + std::to_string(i), &kinds);
        kinds.setActive(false);  // the templates stay out of the hunt
        ws::GameObject& controller = w.scene->createObject("LevelsController");
        controller.setActive(false);
        levels = &controller.addComponent<LevelsContoller>();
        levels->Targets_Root = &root;
        levels->TargetsObject = &kinds;
        for (int i = 0; i < 45; ++i) {
            levels->TimeCount.push_back(100.f + float(i));
            levels->TargetCount.push_back(groups);
        }
        controller.setActive(true);  // created after the clock, as in the hunting scene
        w.frames(1);
    }
    /// Copies in the hunt by template name, and the spots (x) they stand on.
    std::map<std::string, int> copies() const {
        std::map<std::string, int> out;
        for (const auto& o : w.scene->objects())
            if (o->transform().parent() == nullptr && o->name().rfind("Animal", 0) == 0) ++out[o->name()];
        return out;
    }
    std::multiset<float> spotsTaken() const {
        std::multiset<float> out;
        for (const auto& o : w.scene->objects())
            if (o->transform().parent() == nullptr && o->name().rfind("Animal", 0) == 0)
                out.insert(o->transform().position().x);
        return out;
    }
};
}  // namespace

TEST(LevelsContoller, EachLevelHuntsItsKindsWithItsTimeLimitInEveryEnvironment) {
    struct Case {
        int environment, level;
        std::map<std::string, int> copies;
    };
    for (const Case& c :
         {Case{1, 0, {{"Animal0", 3}}}, Case{1, 12, {{"Animal12", 3}}}, Case{2, 23, {{"Animal11", 3}, {"Animal2", 3}}},
          Case{3, 23, {{"Animal11", 3}, {"Animal2", 3}}}, Case{1, 31, {{"Animal6", 3}, {"Animal13", 3}}},
          Case{3, 44, {{"Animal1", 3}, {"Animal6", 3}, {"Animal11", 3}}}}) {
        Level l(c.environment, c.level, 8, 3);
        EXPECT_EQ(l.copies(), c.copies) << "environment " << c.environment << ", level " << c.level;
        EXPECT_FLOAT_EQ(l.timer->time, 100.f + float(c.level)) << "the level's limit replaces the clock's 300 s";
        EXPECT_EQ(l.levels->Total_TargetCount, 3);
    }
}

TEST(LevelsContoller, GroupsTakeDifferentSpotsAndALevelAskingTooManyStopsAtTheLast) {
    {
        Level full(1, 5, 10, 10);
        EXPECT_EQ(full.spotsTaken(), (std::multiset<float>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90}))
            << "ten groups on ten spots: one each";
    }
    {
        ws::Log::clearCapture();
        Level tooMany(2, 20, 4, 6);  // pairs of 12 and 9
        EXPECT_EQ(tooMany.copies(), (std::map<std::string, int>{{"Animal12", 4}, {"Animal9", 4}}));
        EXPECT_TRUE(ws::Log::contains("every spawn spot is taken"));
    }
    Level none(0, 3, 5, 2);
    EXPECT_TRUE(none.copies().empty()) << "no environment chosen: nothing is hunted";
    EXPECT_FLOAT_EQ(none.timer->time, 300.f);
}
