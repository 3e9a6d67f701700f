// What a hunted animal's death reports to the scene's score keeper.
#include <gtest/gtest.h>

#include "HuntScene.h"
#include "hunting/ScoreManager.h"

TEST(Score, AHeadKillCountsFiveTimesTheAnimalsScoreWithTheShotsDistance) {
    hunt::Scene h(1, 0, [](hunt::Scene& s) { s.kills[0] = 10; });
    ws::GameObject& keeperObject = h.w.world.scene()->createObject("ScoreManager");
    auto& keeper = keeperObject.addComponent<ScoreManager>();
    keeper.scoreText = &keeperObject.addComponent<ws::Text>();
    h.w.frames(1);
    EXPECT_EQ(keeper.scoreText->text, "0");

    DamageManager& head = h.kill(2, 87.5f);
    EXPECT_EQ(keeper.total, 50);
    EXPECT_FLOAT_EQ(keeper.lastDistance, 87.5f);
    EXPECT_FALSE(head.gameObject().activeSelf()) << "dead-body variant 2 took its place";
    h.kill(0, 40.f);
    EXPECT_EQ(keeper.total, 60);
    EXPECT_FLOAT_EQ(keeper.lastDistance, 40.f);
    EXPECT_FLOAT_EQ(keeper.longestDistance, 87.5f);
    h.w.frames(1);
    EXPECT_EQ(keeper.scoreText->text, "60");

    // An animal without dead bodies stays where it fell and dies again every frame: its
    // kill and its points still count once.
    ws::GameObject& bare = h.w.world.scene()->createObject("Bare");
    auto& health = bare.addComponent<DamageManager>();
    health.Score = 7;
    h.w.frames(1);  // alive a while before it is shot
    health.ApplyDamage(100, {}, 20.f, 2);
    h.w.frames(10);
    EXPECT_EQ(keeper.total, 60 + 35);
    EXPECT_EQ(DamageManager::KilledAnimal, 3);
}

TEST(Score, WithoutAKeeperTheKillStillCounts) {
    hunt::Scene h(1, 0);
    h.kill(2);
    EXPECT_EQ(DamageManager::KilledAnimal, 1);
}
