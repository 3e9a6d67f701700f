/*
 * Feeds hand-picked frame times, draw calls and triangle counts to the collectors that describe a
 * run, then compares their figures and their exact summary text. Times go in as seconds and come
 * out as milliseconds. Each collector is also summarised while still empty, which must give zeros.
 */
#include <gtest/gtest.h>

#include "app/FrameLoad.h"
#include "app/FrameTimes.h"
#include "app/TimedemoViews.h"

TEST(FrameTimes, SummarisesARunByMeanMedianAndTail) {
    FrameTimes t;
    EXPECT_EQ(t.summary(), "0 frames, mean 0.00 ms, median 0.00 ms, 95th percentile 0.00 ms, 0.0 fps");
    // 19 frames of 10 ms and one of 50 ms: the tail shows in the mean and the 100th
    // percentile, not in the median or the 95th.
    for (int i = 0; i < 19; ++i) t.add(0.010);
    t.add(0.050);
    EXPECT_EQ(t.count(), 20);
    // (19 * 10 + 50) / 20 = 12 ms.
    EXPECT_NEAR(t.meanMs(), 12.0, 1e-9);
    EXPECT_NEAR(t.medianMs(), 10.0, 1e-9);
    // 19 of the 20 frames are exactly 95 percent of the run, so the one slow frame must still be
    // left out here.
    EXPECT_NEAR(t.percentileMs(95.0), 10.0, 1e-9);
    EXPECT_NEAR(t.percentileMs(100.0), 50.0, 1e-9);
    // The rate follows from the mean, 1000 / 12 = 83.3; the median would give 100.
    EXPECT_NEAR(t.fps(), 1000.0 / 12.0, 1e-9);
    EXPECT_EQ(t.summary(), "20 frames, mean 12.00 ms, median 10.00 ms, 95th percentile 10.00 ms, 83.3 fps");
}

TEST(FrameLoad, KeepsTheMeanAndTheHeaviestFrame) {
    FrameLoad load;
    EXPECT_EQ(load.summary(), "triangles mean 0 max 0, draw calls mean 0 max 0");
    load.add(100, 50000);
    load.add(140, 250000);  // the heaviest frame in triangles is not the one with most calls
    load.add(180, 60000);
    EXPECT_EQ(load.count(), 3);
    EXPECT_NEAR(load.meanDrawCalls(), 140.0, 1e-9);
    EXPECT_NEAR(load.meanTriangles(), 120000.0, 1e-9);
    // The two maxima are kept independently: 180 calls come from the third frame, 250000 triangles
    // from the second.
    EXPECT_EQ(load.maxDrawCalls(), 180);
    EXPECT_EQ(load.maxTriangles(), 250000);
    EXPECT_EQ(load.summary(), "triangles mean 120000 max 250000, draw calls mean 140 max 180");
}

TEST(TimedemoViews, KeepsEachViewsFramesApart) {
    TimedemoViews views;
    EXPECT_EQ(views.summary(false),
              "open 0 frames, mean 0.00 ms, 0.0 fps; scope 0 frames, mean 0.00 ms, 0.0 fps; "
              "bullet camera 0 frames, mean 0.00 ms, 0.0 fps");
    // The arguments after the view are seconds, draw calls and triangles, while the summary prints
    // triangles before draw calls.
    for (int i = 0; i < 3; ++i) views.add(SeenThrough::OpenView, 0.010, 120, 40000);
    views.add(SeenThrough::Scope, 0.020, 90, 200000);
    views.add(SeenThrough::BulletCamera, 0.008, 60, 30000);
    EXPECT_EQ(views.times(SeenThrough::OpenView).count(), 3);
    EXPECT_EQ(views.times(SeenThrough::Scope).count(), 1);
    // Passing true adds the triangle and draw call figures to each view's times; false, as above,
    // leaves them out.
    EXPECT_EQ(
        views.summary(true),
        "open 3 frames, mean 10.00 ms, 100.0 fps, triangles mean 40000 max 40000, draw calls mean 120 max 120; "
        "scope 1 frames, mean 20.00 ms, 50.0 fps, triangles mean 200000 max 200000, draw calls mean 90 max 90; "
        "bullet camera 1 frames, mean 8.00 ms, 125.0 fps, triangles mean 30000 max 30000, draw calls mean 60 max 60");
}
