/*
 * Checks what Scene::instantiate carries over to a copy, and when the copy's components wake,
 * first for a template and then for a live object. Rig holds references into its own tree and out
 * of it, while Probe writes its lifecycle calls to a static journal. That journal outlives a test,
 * so both tests clear it before they build their world. Frames are run by hand, and the expected
 * entries depend on how many have run.
 */
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"
#include "support/Probe.h"

namespace {
/// A component pointing at parts of its own tree and at something outside it.
class Rig : public ws::Component {
    WS_COMPONENT(Rig)
  public:
    ws::Ref<ws::GameObject> head;
    ws::Ref<Probe> headProbe;
    ws::Ref<ws::GameObject> outside;
    std::vector<ws::Ref<ws::GameObject>> legs;
    float speed = 3.f;
    // Written during awake, so it keeps what the tree looked like at that moment, even after later
    // changes.
    bool sawHeadInAwake = false;
    void awake() override { sawHeadInAwake = head && head->getComponent<Probe>() != nullptr; }
};
}  // namespace

TEST(TemplateCopy, CopiesTreeFieldsAndRepointsInternalReferences) {
    Probe::journal.clear();
    HeadlessWorld w;
    auto& world = w.scene->createObject("World Anchor");
    auto& tmpl = w.scene->createTemplate("Deer");
    tmpl.setTag("Huntable");
    tmpl.setLayer(8);
    auto& head = w.scene->createObject("Head", &tmpl);
    head.setTag("Head");
    head.transform().setLocalPosition({0, 1.5f, 0.8f});
    auto& probe = head.addComponent<Probe>();
    probe.label = "head";
    auto& leg = w.scene->createObject("Leg", &tmpl);
    auto& rig = tmpl.addComponent<Rig>();
    rig.head = &head;
    rig.headProbe = &probe;
    rig.outside = &world;
    rig.legs = {ws::Ref<ws::GameObject>(&leg)};
    rig.speed = 7.5f;
    // A whole frame passes before any copy exists, so a template that took part in the lifecycle
    // would leave entries here.
    w.frames(1);
    EXPECT_TRUE(Probe::of("head").empty()) << "templates never wake";

    auto& copy = w.scene->instantiate(tmpl, {10, 0, 5}, ws::quatFromEuler({0, 90, 0}));
    EXPECT_FALSE(copy.isTemplate());
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.tag(), "Huntable");
    EXPECT_EQ(copy.layer(), 8);
    Rig* r = copy.getComponent<Rig>();
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->speed, 7.5f);
    ASSERT_TRUE(r->head);
    EXPECT_NE(r->head.get(), &head) << "points into the copy";
    EXPECT_EQ(&r->head->transform().parent()->gameObject(), &copy);
    EXPECT_EQ(r->headProbe.get(), r->head->getComponent<Probe>());
    EXPECT_EQ(r->outside.get(), &world) << "references outside the tree stay";
    ASSERT_EQ(r->legs.size(), 1u);
    EXPECT_NE(r->legs[0].get(), &leg);
    EXPECT_TRUE(r->sawHeadInAwake) << "the whole tree exists before any copy wakes";
    // The copy's yaw of 90 turns the head's offset (0, 1.5, 0.8) into (0.8, 1.5, 0); added to (10,
    // 0, 5) that gives (10.8, 1.5, 5).
    const ws::Vec3 headPos = r->head->transform().position();
    EXPECT_NEAR(headPos.x, 10.8f, 1e-4f);  // local +Z turned 90 degrees onto +X
    EXPECT_NEAR(headPos.y, 1.5f, 1e-4f);
    EXPECT_NEAR(headPos.z, 5.f, 1e-4f);
    // The template itself is untouched.
    EXPECT_EQ(rig.head.get(), &head);

    auto& second = w.scene->instantiate(tmpl);
    EXPECT_NE(second.getComponent<Rig>()->head.get(), r->head.get()) << "each copy gets its own parts";
    w.frames(1);
    // Awake and enable run inside each instantiate call, so they come in pairs, copy by copy.
    // Start and the later phases wait for the frame, where both copies pass through one phase
    // before the next begins.
    EXPECT_EQ(Probe::of("head"), (std::vector<std::string>{"awake", "enable", "awake", "enable", "start", "start",
                                                           "fixed", "fixed", "update", "update", "late", "late"}));
}

TEST(TemplateCopy, CopyOfLiveObjectMadeMidFrameFollowsTheLifecycle) {
    Probe::journal.clear();
    HeadlessWorld w;
    auto& original = w.scene->createObject("Bullet");
    original.addComponent<Probe>().label = "b";
    struct Gun : ws::Component {
        WS_COMPONENT(Gun)
      public:
        ws::Ref<ws::GameObject> bullet;
        int fired = 0;
        void update() override {
            // The old value of fired is compared, so the copy is made in the first update and the
            // second frame adds no further bullet.
            if (fired++ == 0) gameObject().scene()->instantiate(*bullet);
        }
    };
    w.scene->createObject("Gun").addComponent<Gun>().bullet = &original;
    w.frames(1);
    Probe::journal.clear();
    w.frames(1);
    // The copy made during the last frame starts now and runs with the original.
    EXPECT_EQ(Probe::journal,
              (std::vector<std::string>{"b:start", "b:fixed", "b:fixed", "b:update", "b:update", "b:late", "b:late"}));
}
