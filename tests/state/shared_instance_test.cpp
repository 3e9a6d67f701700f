/*
 * Checks how a component is reached through a static reference that is filled on first use. A
 * lookup searches the open scene for an active component and keeps what it finds; when that one
 * goes with its scene, the next lookup searches again. With no scene there is a detached default
 * instead.
 */
#include <gtest/gtest.h>

#include "state/SharedInstance.h"
#include "support/HeadlessWorld.h"

namespace {
/// A component reached through the shared-instance convention.
class Controller : public ws::Component {
    WS_COMPONENT(Controller)
  public:
    static inline ws::Ref<Controller> _instance;
    static Controller* instance() { return sharedInstance(_instance); }
    int level = 3;  // constructor default
};
}  // namespace

TEST(SharedInstance, FindsTheOpenScenesComponentAndTheNewOneAfterASceneChange) {
    HeadlessWorld w;
    auto& hidden = w.scene->createObject("Hidden");
    hidden.addComponent<Controller>();
    hidden.setActive(false);
    EXPECT_EQ(Controller::instance(), nullptr) << "only active components count";
    auto& first = w.scene->createObject("First").addComponent<Controller>();
    first.level = 10;
    EXPECT_EQ(Controller::instance(), &first);
    EXPECT_EQ(Controller::_instance.get(), &first);

    auto next = w.world.makeScene("Next", 1);
    auto& second = next->createObject("Second").addComponent<Controller>();
    w.world.openScene(std::move(next));
    EXPECT_EQ(Controller::instance(), &second) << "the removed component reads as absent";
}

TEST(SharedInstance, WithNoSceneToSearchLogsAndHandsOutADetachedDefault) {
    // No scene is opened. The reference is static and outlives each test, so it is cleared first
    // to start the lookup from nothing.
    HeadlessWorld w(false);
    Controller::_instance.reset();
    Controller* c = Controller::instance();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->level, 3);
    EXPECT_EQ(c->gameObject().scene(), nullptr);
    EXPECT_TRUE(ws::Log::contains("Shared instance of Controller"));
    EXPECT_EQ(Controller::instance(), c) << "stored and returned again";
}
