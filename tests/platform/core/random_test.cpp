/*
 * Checks that a seed fixes the sequence of drawn numbers and that int, float and empty ranges keep
 * their bounds.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

TEST(Random, SeededSequencesRepeatAndRangesHoldTheirBounds) {
    ws::Random::seed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(ws::Random::range(0, 10));
    ws::Random::seed(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ws::Random::range(0, 10), first[size_t(i)]);
    // Over 5000 draws from 3, 4 and 5, missing 5 is practically impossible, so the flag shows the
    // highest value is reachable.
    bool sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = ws::Random::range(3, 6);
        EXPECT_TRUE(v >= 3 && v < 6) << "the top of an int range is exclusive";
        sawTop = sawTop || v == 5;
        const float f = ws::Random::range(-2.f, 2.f);
        EXPECT_TRUE(f >= -2.f && f <= 2.f);
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(ws::Random::range(4, 4), 4) << "an empty range gives its bottom";
    EXPECT_NEAR(glm::length(ws::Random::rotation()), 1.f, 1e-4f);
}
