/*
 * Four threads log at once, and the capture must hold each line unbroken.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/base/LogSink.h"

namespace ws {
namespace {

TEST(LogSink, LinesFromEveryThreadReachTheCaptureWhole) {
    // Echo and capture are shared by the whole process, hence the clearing before and the
    // restoring after.
    LogSink::setEcho(false);
    LogSink::clearCapture();
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 200; ++i) log("writer ", t, " line ", i);
        });
    // All writers must finish before the capture is read: 4 times 200 lines.
    for (std::thread& w : writers) w.join();
    ASSERT_EQ(LogSink::captured().size(), 800u);
    EXPECT_TRUE(LogSink::contains("writer 3 line 199"));
    for (const std::string& line : LogSink::captured()) EXPECT_EQ(line.rfind("writer ", 0), 0u) << line;
    LogSink::clearCapture();
    EXPECT_TRUE(LogSink::captured().empty());
    LogSink::setEcho(true);
}

}  // namespace
}  // namespace ws
