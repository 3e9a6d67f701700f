// The hunting ground as built: every one of the 45 levels can be won with the animals it
// places, the spawn spots are where the scope can read an animal, and the scene's parts
// are made in the order the level's clock needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/HuntingAnimals.h"
#include "content/HuntingScene.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "hunting/Game_Controller.h"
#include "hunting/LevelsContoller.h"
#include "hunting/Timer.h"
#include "platform/core/Scene.h"
#include "support/HeadlessWorld.h"

namespace {

/// The hunting scene built (not opened) into a world of its own.
struct BuiltGround {
    // The world is declared before the scene because members are initialised in that order and
    // makeScene needs it; on destruction the scene goes first.
    HeadlessWorld w{false};
    std::unique_ptr<ws::Scene> scene = w.world.makeScene("GamePlay_Hunting", 6);
    BuiltGround() { buildHuntingScene(*scene); }

    // Looks at top-level objects only and passes over templates, so a child or a template with the
    // same name is not returned by mistake. A missing name throws, which fails the test with that
    // name in the message.
    ws::GameObject& object(const std::string& name) {
        for (const auto& o : scene->objects())
            if (!o->isTemplate() && o->transform().parent() == nullptr && o->name() == name) return *o;
        throw std::runtime_error("no top-level object " + name);
    }
    template <class T>
    T& on(const std::string& name) {
        T* c = object(name).getComponent<T>();
        if (c == nullptr) throw std::runtime_error("no component on " + name);
        return *c;
    }
    size_t children(const std::string& name) { return object(name).transform().childCount(); }
};

// Built on first use and then shared by the tests in this file, so they should only read it: a
// change made in one would show in those that run later.
BuiltGround& ground() {
    static BuiltGround built;
    return built;
}

float horizontal(const ws::Vec3& a, const ws::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

TEST(HuntingLevels, EveryLevelPlacesAtLeastItsKillTargetOnFreeSpots) {
    BuiltGround& g = ground();
    const LevelsContoller& levels = g.on<LevelsContoller>("LevelsController");
    const GamePlay_UI_Handler& display = g.on<GamePlay_UI_Handler>("GameController");
    const size_t spots = g.children("TargetPositions");
    // These size checks are fatal because the loop indexes all three tables up to 44. Targets
    // needs a child for each species, since a level's composition is a list of child indexes.
    ASSERT_GE(levels.TimeCount.size(), 45u);
    ASSERT_GE(levels.TargetCount.size(), 45u);
    ASSERT_GE(display.kills.size(), 45u);
    ASSERT_GE(g.children("Targets"), size_t(huntinganimals::kSpecies));
    for (int l = 0; l < 45; ++l) {
        SCOPED_TRACE("level " + std::to_string(l));
        const size_t group = LevelsContoller::composition(l).size();
        const int calls = levels.TargetCount[size_t(l)], kills = display.kills[size_t(l)];
        EXPECT_GE(kills, 1);
        EXPECT_GE(calls, 1);
        EXPECT_LE(size_t(calls), spots) << "more spawn calls than spots: groups would be left out";
        // Each call is counted as placing one whole group, so 3 calls with a group of 2 place 6
        // animals and allow a kill target of at most 6.
        EXPECT_LE(size_t(kills), size_t(calls) * group) << "the kill target exceeds the animals placed";
        EXPECT_GT(levels.TimeCount[size_t(l)], 0.f);
    }
}

TEST(HuntingLevels, TheLevelsTheObjectiveIsShownWithMatchTheirTexts) {
    // Forest level 0 and Snow level 20 are the hunts the objective screen is checked on.
    BuiltGround& g = ground();
    const LevelsContoller& levels = g.on<LevelsContoller>("LevelsController");
    const GamePlay_UI_Handler& display = g.on<GamePlay_UI_Handler>("GameController");
    ws::GameObject& targets = g.object("Targets");
    // Turns the level's composition, a list of indexes into the children of Targets, into the
    // names the objective text is made from. Reordering those children would therefore change the
    // text.
    auto names = [&](int l) {
        std::vector<std::string> out;
        for (int c : LevelsContoller::composition(l))
            out.push_back(targets.transform().child(size_t(c)).gameObject().name());
        return out;
    };
    // Compared letter for letter, spacing included, so the level tables are pinned too: level 0
    // must have 3 kills in 120 seconds and level 20 must have 4 in 90.
    EXPECT_EQ(GamePlay_UI_Handler::objectiveText(1, 0, display.kills[0], names(0), levels.TimeCount[0]),
              "Find Animals In the Forest with help of Map & Hunt The 3 Deer With In 120 Seconds");
    EXPECT_EQ(GamePlay_UI_Handler::objectiveText(2, 20, display.kills[20], names(20), levels.TimeCount[20]),
              "Find Animals In the Forest with help of Map & Hunt The4Bear and Wolf With In 90 Seconds");
    // The hunt gets harder: more kills and fewer seconds per kill towards the end.
    const float early = levels.TimeCount[0] / float(display.kills[0]);
    const float late = levels.TimeCount[44] / float(display.kills[44]);
    EXPECT_GT(display.kills[44], display.kills[0]);
    // Level 0 gives 120 / 3 = 40 seconds a kill, so level 44 must give fewer than 20.
    EXPECT_LT(late, early * 0.5f);
}

TEST(HuntingLevels, SpawnSpotsAreOpenGroundTheScopeReachesFromEveryStart) {
    BuiltGround& g = ground();
    ws::GameObject& spots = g.object("TargetPositions");
    ws::GameObject& starts = g.object("PlayerPositions");
    ASSERT_GE(starts.transform().childCount(), 1u);
    const float water = hunting_scene::waterHeight();
    for (size_t i = 0; i < spots.transform().childCount(); ++i) {
        const ws::Vec3 spot = spots.transform().child(i).position();
        SCOPED_TRACE(spots.transform().child(i).gameObject().name());
        EXPECT_NEAR(spot.y, hunting_scene::groundHeight(spot.x, spot.z), 0.5f) << "on the ground";
        EXPECT_GT(spot.y, water + 0.5f) << "not in the pond";
        const glm::vec3 n = hunting_scene::terrainData()->normalAt(spot.x, spot.z);
        // The y part of a unit normal is the cosine of the slope, so 0.9 allows about 25 degrees.
        EXPECT_GT(n.y, 0.9f) << "not on a steep slope";
        // The cover's position is a point on the ground plan: its y is compared with the spot's z.
        // One metre is kept free beyond the cover's radius.
        for (const hunting_scene::Cover& c : hunting_scene::cover())
            EXPECT_GT(std::hypot(spot.x - c.at.x, spot.z - c.at.y), c.radius + 1.f)
                << "inside a bush or under a tree at " << c.at.x << ", " << c.at.y;
        for (size_t k = 0; k < starts.transform().childCount(); ++k) {
            const ws::Vec3 start = starts.transform().child(k).position();
            EXPECT_LE(horizontal(spot, start), 80.f) << "Snow's fog hides an animal farther out";
            EXPECT_GE(horizontal(spot, start), 25.f) << "too close for a hunt";
            // The line from the hunter's eye to the animal's back stays above the ground
            // and clear of the trees' crowns.
            const ws::Vec3 eye = start + ws::Vec3(0.f, 1.65f, 0.f), back = spot + ws::Vec3(0.f, 0.9f, 0.f);
            float lowest = 1e9f;
            // Samples the sight line at every hundredth of its length, at most about 0.8 m apart
            // for a spot 80 m away, and keeps the smallest clearance over the ground.
            for (float t = 0.02f; t < 0.98f; t += 0.01f) {
                const ws::Vec3 p = eye + (back - eye) * t;
                lowest = std::min(lowest, p.y - hunting_scene::groundHeight(p.x, p.z));
            }
            EXPECT_GT(lowest, 0.f) << "a hill hides it from start " << k;
            for (const hunting_scene::Plant& plant : hunting_scene::plants()) {
                const ws::Vec2 a{eye.x, eye.z}, b{back.x, back.z}, c{plant.at.x, plant.at.z};
                // Finds the point of the sight line nearest the plant, seen from above, as a
                // fraction t of its length. With the eye at (0, 0), the animal at (0, 50) and a
                // plant at (3, 20), t is 1000 / 2500 = 0.4 and the distance is 3. Clamping
                // measures plants behind the hunter or beyond the animal from the line's ends.
                const float t = std::clamp(glm::dot(c - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
                const float crown = plant.kind == hunting_scene::Plant::Bush ? 1.2f : 1.9f;
                const float height = eye.y + (back.y - eye.y) * t;
                // A plant counts as 6 m tall times its scale, measured from its base. At scale 1.5
                // a line more than 9 m above the base clears it; a lower one must pass a tree by
                // more than 1.9 * 1.5 = 2.85 m.
                if (height > plant.at.y + 6.f * plant.scale) continue;  // the line passes over it
                EXPECT_GT(glm::length(a + (b - a) * t - c), crown * plant.scale)
                    << "a tree at " << c.x << ", " << c.y << " hides it from start " << k;
            }
        }
    }
}

TEST(HuntingLevels, FromEveryStartTheFirstViewMeetsTheValleyFloorInTheMiddleDistance) {
    // The hunter first looks down over the valley, not at the sky: the centre of the view
    // meets the ground where the animals are, short of the ridge.
    ASSERT_LT(hunting_scene::kStartPitch, 0.f);
    const float pitch = glm::radians(hunting_scene::kStartPitch), yaw = glm::radians(hunting_scene::kPlayerYaw);
    // A unit vector, so d below is the distance along the view. Yaw 0 looks along +z and yaw 90
    // along +x, and a negative pitch points it down.
    const ws::Vec3 look{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
    for (const ws::Vec3& start : hunting_scene::playerStarts()) {
        const ws::Vec3 eye = start + ws::Vec3(0.f, 1.65f, 0.f);
        // Stays at -1 if the view never reaches the ground within 400, and then fails the lower
        // bound below. The loop stops at the first meeting, so ground behind a nearer rise does
        // not count.
        float met = -1.f;
        for (float d = 1.f; d < 400.f && met < 0.f; d += 0.5f) {
            const ws::Vec3 p = eye + look * d;
            if (p.y <= hunting_scene::groundHeight(p.x, p.z)) met = horizontal(p, eye);
        }
        EXPECT_GE(met, 40.f) << "the view starts on the hunter's own slope";
        EXPECT_LE(met, 200.f) << "the view starts past the valley";
    }
}

TEST(HuntingLevels, TheClockIsMadeBeforeTheLevelControllerAndTheNamedPartsAreThere) {
    BuiltGround& g = ground();
    const auto& order = g.scene->componentsInOrder();
    // The null pointer passed in only carries the type to search for and is never read. The result
    // is the position of the first component of that type in creation order, or the size of the
    // list if there is none.
    auto firstOf = [&](auto* probe) {
        using T = std::remove_pointer_t<decltype(probe)>;
        return std::find_if(order.begin(), order.end(), [](ws::Component* c) { return dynamic_cast<T*>(c); }) -
               order.begin();
    };
    const auto timer = firstOf((Timer*)nullptr), env = firstOf((Game_Controller*)nullptr);
    const auto levels = firstOf((LevelsContoller*)nullptr), display = firstOf((GamePlay_UI_Handler*)nullptr);
    // Position 0 is demanded, not just a place before the level controller, so a component added
    // ahead of the clock fails here.
    EXPECT_EQ(timer, 0) << "the clock is the first thing made";
    EXPECT_LT(env, levels);
    EXPECT_LT(levels, display);
    EXPECT_EQ(g.object("GameController").tag(), "GameController");
    EXPECT_EQ(g.object("Player").tag(), "Player");
    EXPECT_FALSE(g.object("Targets").activeSelf()) << "the templates never play themselves";
    const Game_Controller& dressing = g.on<Game_Controller>("Environment");
    EXPECT_EQ(dressing.skyboxes.size(), 3u);
    EXPECT_EQ(dressing.ScopeCupemap.size(), 3u);
    EXPECT_EQ(dressing.rocks.size(), 2u);
    for (const auto* group : {&dressing.CliffMesh, &dressing.DirtEdgeMesh, &dressing.GroundBrushMesh,
                              &dressing.TreeMesh, &dressing.WallMesh, &dressing.PipeMesh, &dressing.TexFasedMesh})
        EXPECT_FALSE(group->empty()) << "every scenery group has its meshes";
    EXPECT_EQ(dressing.TerrainMesh.size(), 1u);
}
