/*
 * Checks that the game's build list holds eight scenes in a fixed order, and that each one, loaded
 * by its index, becomes the active scene and has objects after three frames.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

TEST(BuildList, EightScenesInTheirFixedPositionsAllOpen) {
    GameFixture f;
    const std::vector<std::string> expected = {
        "StartScreen",          "MainMenu",         "ModeSelection",    "AnimalSelection",
        "EnvironmentSelection", "GamePlay_Rampage", "GamePlay_Hunting", "GamePlay_Survival"};
    // ASSERT ends the test on a wrong count, so the loop below asks only for indices the list has.
    ASSERT_EQ(f.game->scenes().buildCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f.game->scenes().nameAt(i), expected[size_t(i)]);
        ASSERT_TRUE(f.game->scenes().load(i));
        f.frames(3);
        EXPECT_EQ(f.game->scenes().activeIndex(), i);
        EXPECT_GT(f.scene().objectCount(), 0u);
    }
}
