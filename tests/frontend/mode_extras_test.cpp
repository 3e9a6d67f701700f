/*
 * Opens the mode selection scene with a stored "Unlocked" value and checks which of its two lock
 * objects still show: the first hides from 6 on, the second from 12 on.
 */
#include <gtest/gtest.h>

#include "frontend/ModeSelectionSomeNewFunction.h"
#include "platform/settings/SettingsStore.h"
#include "support/GameFixture.h"

struct LockCase {
    int unlocked;
    bool firstLockShown;
    bool secondLockShown;
};

class ModeLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(ModeLocks, LockObjectsHideOnceEnoughForestLevelsAreOpen) {
    const LockCase c = GetParam();
    GameFixture f;
    // For 0 nothing is stored, so this case covers a player with no saved value.
    if (c.unlocked != 0) ws::Settings::setInt("Unlocked", c.unlocked);
    f.game->open("ModeSelection");
    f.frames(1);
    auto* extras = f.scene().findFirst<ModeSelectionSomeNewFunction>();
    ASSERT_NE(extras, nullptr);
    EXPECT_TRUE(extras->LoadingModes->activeSelf()) << "the loading panel shows when the screen starts";
    EXPECT_EQ(extras->button->activeSelf(), c.firstLockShown);
    EXPECT_EQ(extras->button1->activeSelf(), c.secondLockShown);
}

// 5 and 6 sit on either side of the first threshold, 11 and 12 of the second.
INSTANTIATE_TEST_SUITE_P(Unlocked, ModeLocks,
                         ::testing::Values(LockCase{0, true, true}, LockCase{5, true, true}, LockCase{6, false, true},
                                           LockCase{11, false, true}, LockCase{12, false, false}));
