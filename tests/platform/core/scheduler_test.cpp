/*
 * Checks coroutine waits and calls delayed by name against the clock or frame count they follow.
 * Sequencer launches one coroutine in start and leaves a mark as each wait ends, so its marks show
 * how far it got; Probe counts the delayed Hit calls. The settings of a Sequencer must be in place
 * before the first frame, because start runs the coroutine then.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/HeadlessWorld.h"
#include "support/Probe.h"

namespace {

/// Starts one timed sequence that records when each wait ends.
class Sequencer : public ws::Component {
    WS_COMPONENT(Sequencer)
  public:
    std::vector<std::string> marks;
    double waitSeconds = 1.0;
    bool real = false;
    int frames = 0;
    void start() override { startCoroutine(run()); }
    ws::Task run() {
        marks.push_back("begin");
        // Zero frames skips this wait, which is how the clock tests get straight to the timed one.
        if (frames > 0) {
            co_await ws::Frames{frames};
            marks.push_back("frames");
        }
        if (real)
            co_await ws::RealSeconds{waitSeconds};
        else
            co_await ws::Seconds{waitSeconds};
        marks.push_back("waited");
        // Awaiting the child holds this sequence for the frame the child waits, so child-done is
        // marked before after-child.
        co_await child();
        marks.push_back("after-child");
    }
    ws::Task child() {
        marks.push_back("child");
        co_await ws::Frames{1};
        marks.push_back("child-done");
    }
};

}  // namespace

struct ClockCase {
    const char* name;
    float timeScale;
    bool realTime;
    bool expectDone;
};

class ClockedWaits : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockedWaits, GameWaitsFollowTheTimeScaleRealWaitsDoNot) {
    const ClockCase c = GetParam();
    HeadlessWorld w;
    auto& seq = w.scene->createObject("S").addComponent<Sequencer>();
    seq.real = c.realTime;
    auto& probe = w.scene->createObject("P").addComponent<Probe>();
    probe.label = "p";
    probe.invoke("Hit", 1.0);
    ws::Time::setTimeScale(c.timeScale);
    w.frames(70);  // 1.17 real seconds
    // Searches the whole list, as the sequence may have gone on to later marks by now.
    const bool done = std::find(seq.marks.begin(), seq.marks.end(), "waited") != seq.marks.end();
    EXPECT_EQ(done, c.expectDone);
    // The probe counts game time in the real-time cases too, so its result depends on the scale
    // and not on expectDone: at 1e-7, 1.17 real seconds are about 1.2e-7 game seconds.
    EXPECT_EQ(probe.hits, c.timeScale == 1.f ? 1 : 0) << "delayed calls count game time";
    w.frames(5);
    if (c.expectDone) {
        EXPECT_EQ(seq.marks.back(), "after-child") << "a parent resumes after its child finished";
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ClockedWaits,
                         ::testing::Values(ClockCase{"normal_game", 1.f, false, true},
                                           ClockCase{"paused_game", 0.f, false, false},
                                           ClockCase{"objective_screen_game", 1e-7f, false, false},
                                           ClockCase{"normal_real", 1.f, true, true},
                                           ClockCase{"paused_real", 0.f, true, true},
                                           ClockCase{"objective_screen_real", 1e-7f, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scheduler, FrameWaitsResumeOnTheExactFrame) {
    HeadlessWorld w;
    auto& seq = w.scene->createObject("S").addComponent<Sequencer>();
    // Start marks begin in frame 0, frames 1 and 2 pass without a mark, and frame 3 resumes the
    // wait of three.
    seq.frames = 3;
    w.frames(1);  // start runs in frame 0
    EXPECT_EQ(seq.marks, (std::vector<std::string>{"begin"}));
    w.frames(2);
    EXPECT_EQ(seq.marks.size(), 1u);
    w.frames(1);
    EXPECT_EQ(seq.marks.back(), "frames");
}

TEST(Scheduler, SequenceEndsWithItsComponentAndWhenItsObjectIsHidden) {
    HeadlessWorld w;
    auto& a = w.scene->createObject("A");
    auto& seqA = a.addComponent<Sequencer>();
    auto& b = w.scene->createObject("B");
    b.addComponent<Sequencer>();
    w.frames(1);
    EXPECT_EQ(w.world.scheduler().routineCount(), 2u);
    a.setActive(false);
    w.world.remove(b);
    w.frames(2);
    EXPECT_EQ(w.world.scheduler().routineCount(), 0u);
    a.setActive(true);
    // Longer than the one-second wait. Showing the object does not run start again, so no second
    // begin appears either.
    w.frames(120);
    EXPECT_EQ(seqA.marks, (std::vector<std::string>{"begin"})) << "a stopped sequence never resumes";
}

TEST(Scheduler, DelayedCallsRepeatCancelAndSurviveUnknownNames) {
    HeadlessWorld w;
    auto& p = w.scene->createObject("P").addComponent<Probe>();
    p.invokeRepeating("Hit", 0.5, 0.25);
    p.invoke("NoSuchOperation", 0.1);
    w.frames(61);  // ~1.0 s: calls at 0.5, 0.75, 1.0
    EXPECT_EQ(p.hits, 3);
    EXPECT_TRUE(p.isInvoking("Hit"));
    // Without the cancel the next calls, from 1.25 s on, would fall within the 60 frames below.
    p.cancelInvoke("Hit");
    EXPECT_FALSE(p.isInvoking("Hit"));
    w.frames(60);
    EXPECT_EQ(p.hits, 3);
    EXPECT_TRUE(ws::Log::contains("NoSuchOperation"));
}

TEST(Scheduler, DelayedCallToRemovedComponentIsDropped) {
    HeadlessWorld w;
    auto& o = w.scene->createObject("P");
    // Set before adding, since the probe wakes inside addComponent; a label of its own keeps its
    // entries apart from those other tests left in the static journal.
    Probe::nextLabel = "removed";
    auto& p = o.addComponent<Probe>();
    Probe::nextLabel = "probe";
    p.invoke("Hit", 0.1);
    w.world.remove(o);
    w.frames(30);  // must not touch the removed component
    const std::vector<std::string> hooks = Probe::of("removed");
    EXPECT_TRUE(std::find(hooks.begin(), hooks.end(), "destroy") != hooks.end()) << "the component went";
    EXPECT_TRUE(std::find(hooks.begin(), hooks.end(), "Hit") == hooks.end()) << "its delayed call never ran";
}
