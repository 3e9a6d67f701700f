/*
 * Checks in which frame a touch button reports a press and its release. Events go straight to the
 * widget, then single frames are stepped and the whole state is compared as one Reading: held
 * changes at once, while the down and up edges read true only in the frame after the event.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiEvents.h"
#include "support/HeadlessWorld.h"
#include "weapon/controls/MyButton.h"

namespace {
struct Reading {
    bool held, down, up;
    bool operator==(const Reading&) const = default;
};
// Each getter and its underscore twin must agree, so every reading checks both and the tests
// compare one set.
Reading read(const MyButton& b) {
    EXPECT_EQ(b.GetButton(), b.GetButton_());
    EXPECT_EQ(b.GetButtonDown(), b.GetButtonDown_());
    EXPECT_EQ(b.GetButtonUp(), b.GetButtonUp_());
    return {b.GetButton(), b.GetButtonDown(), b.GetButtonUp()};
}
std::ostream& operator<<(std::ostream& o, const Reading& r) {
    return o << "{held " << r.held << ", down " << r.down << ", up " << r.up << "}";
}
}  // namespace

TEST(MyButton, PressIsReportedInTheFrameAfterItArrives) {
    HeadlessWorld w;
    auto& o = w.scene->createObject("Fire");
    auto& b = o.addComponent<MyButton>();
    EXPECT_EQ(read(b), (Reading{false, false, false})) << "nothing before the first touch";
    while (ws::Time::frameCount() < 100) w.frames(1);
    ws::UiEvents::down(o);  // arrives in frame 100
    EXPECT_EQ(b.lastPressed, 100);
    EXPECT_EQ(read(b), (Reading{true, false, false}));
    w.frames(1);  // frame 101
    EXPECT_EQ(read(b), (Reading{true, true, false}));
    w.frames(1);  // frame 102
    EXPECT_EQ(read(b), (Reading{true, false, false}));
    w.frames(5);
    EXPECT_TRUE(b.GetButton()) << "held until released";
}

TEST(MyButton, PressAndReleaseInOneFrameReadAsBothInTheNext) {
    HeadlessWorld w;
    auto& o = w.scene->createObject("Jump");
    auto& b = o.addComponent<MyButton>();
    while (ws::Time::frameCount() < 50) w.frames(1);
    ws::UiEvents::down(o);
    ws::UiEvents::up(o);
    // The release has already cleared held and neither edge is due yet; both show together one
    // frame later.
    EXPECT_EQ(read(b), (Reading{false, false, false}));
    w.frames(1);
    EXPECT_EQ(read(b), (Reading{false, true, true}));
    w.frames(1);
    EXPECT_EQ(read(b), (Reading{false, false, false}));
}
