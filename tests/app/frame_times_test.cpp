#include <gtest/gtest.h>

#include "app/FrameTimes.h"

TEST(FrameTimes, SummarisesARunByMeanMedianAndTail) {
    FrameTimes t;
    EXPECT_EQ(t.summary(), "0 frames, mean 0.00 ms, median 0.00 ms, 95th percentile 0.00 ms, 0.0 fps");
    // 19 frames of 10 ms and one of 50 ms: the tail shows in the mean and the 100th
    // percentile, not in the median or the 95th.
    for (int i = 0; i < 19; ++i) t.add(0.010);
    t.add(0.050);
    EXPECT_EQ(t.count(), 20);
    EXPECT_NEAR(t.meanMs(), 12.0, 1e-9);
    EXPECT_NEAR(t.medianMs(), 10.0, 1e-9);
    EXPECT_NEAR(t.percentileMs(95.0), 10.0, 1e-9);
    EXPECT_NEAR(t.percentileMs(100.0), 50.0, 1e-9);
    EXPECT_NEAR(t.fps(), 1000.0 / 12.0, 1e-9);
    EXPECT_EQ(t.summary(), "20 frames, mean 12.00 ms, median 10.00 ms, 95th percentile 10.00 ms, 83.3 fps");
}
