/*
 * Runs a headless world through scene opening, frames, hiding, disabling and removal, and checks
 * which hooks a component gets and in what order. Probe components append entries of the form
 * label:hook to one static journal, and Probe::of returns the hooks recorded under one label
 * without that prefix. Tests change the world between frames or from a component's own update,
 * then compare the journal. ws::Ref handles show when an object is really gone, since they read
 * empty from then on.
 */
#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"
#include "support/Probe.h"

using Journal = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
  protected:
    // The journal is static, so entries of an earlier test would break the exact comparisons. The
    // fixture's world is built before SetUp runs, so whatever its construction records is dropped
    // too.
    void SetUp() override { Probe::journal.clear(); }
    HeadlessWorld w;
};

TEST_F(Lifecycle, SceneContentWakesInCreationOrderThenStartsBeforeFirstFrame) {
    auto scene = w.world.makeScene("Built", 1);
    auto& a = scene->createObject("A").addComponent<Probe>();
    // The label can be set after addComponent here because the scene is not open yet: awake runs
    // only in openScene, and so is recorded under a.
    a.label = "a";
    auto& b = scene->createObject("B").addComponent<Probe>();
    b.label = "b";
    EXPECT_TRUE(Probe::journal.empty()) << "nothing wakes while content is being built";
    w.world.openScene(std::move(scene));
    EXPECT_EQ(Probe::journal, (Journal{"a:awake", "a:enable", "b:awake", "b:enable"}));
    Probe::journal.clear();
    w.frames(1);
    // Each phase visits both components before the next phase begins, so b starts before a gets
    // its first fixed update.
    EXPECT_EQ(Probe::journal,
              (Journal{"a:start", "b:start", "a:fixed", "b:fixed", "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(Lifecycle, ComponentAddedMidFrameStartsNextFrame) {
    struct Spawner : ws::Component {
        WS_COMPONENT(Spawner)
      public:
        bool done = false;
        void update() override {
            // Update runs in both frames; without this guard a second Late object would add its
            // own awake and enable to the compared list.
            if (done) return;
            done = true;
            // The scene is already open, so awake and enable run inside addComponent, before a
            // label could be set on the returned probe. The default is put back afterwards so that
            // later probes are not recorded as late.
            Probe::nextLabel = "late";
            gameObject().scene()->createObject("Late").addComponent<Probe>();
            Probe::nextLabel = "probe";
        }
    };
    w.scene->createObject("S").addComponent<Spawner>();
    w.frames(1);
    EXPECT_EQ(Probe::of("late"), (Journal{"awake", "enable"})) << "no frame hooks before its start";
    w.frames(1);
    EXPECT_EQ(Probe::of("late"), (Journal{"awake", "enable", "start", "fixed", "update", "late"}));
}

TEST_F(Lifecycle, HiddenObjectWakesWhenFirstShown) {
    auto& o = w.scene->createObject("Hidden");
    // Hidden before the component is added, so awake is held back and the label set below is in
    // time.
    o.setActive(false);
    auto& p = o.addComponent<Probe>();
    p.label = "h";
    w.frames(2);
    EXPECT_TRUE(Probe::of("h").empty());
    o.setActive(true);
    w.frames(1);
    EXPECT_EQ(Probe::of("h"), (Journal{"awake", "enable", "start", "fixed", "update", "late"}));
    o.setActive(false);
    // No frame runs between hiding and showing, so enable has to come from setActive itself.
    o.setActive(true);
    EXPECT_EQ(Probe::of("h").back(), "enable");
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "h:awake"), 1) << "awake runs once";
    EXPECT_EQ(std::count(Probe::journal.begin(), Probe::journal.end(), "h:start"), 1) << "start runs once";
}

TEST_F(Lifecycle, HidingParentHidesChildrenAndStopsTheirFrames) {
    auto& parent = w.scene->createObject("P");
    auto& child = w.scene->createObject("C", &parent);
    child.addComponent<Probe>().label = "c";
    w.frames(1);
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    Probe::journal.clear();
    w.frames(3);
    EXPECT_EQ(Probe::journal, (Journal{})) << "a hidden object gets no frame hooks";
    EXPECT_EQ(w.scene->find("C"), nullptr) << "searches skip hidden objects";
}

TEST_F(Lifecycle, DisabledComponentSkipsFramesAndStartWaitsForEnable) {
    Probe::nextLabel = "p";
    auto& p = w.scene->createObject("O").addComponent<Probe>();
    Probe::nextLabel = "probe";
    // Disabled after waking but before any frame, so start is still owed and comes only after the
    // second enable.
    p.setEnabled(false);
    w.frames(2);
    EXPECT_EQ(Probe::of("p"), (Journal{"awake", "enable", "disable"}));
    p.setEnabled(true);
    w.frames(1);
    EXPECT_EQ(Probe::of("p"), (Journal{"awake", "enable", "disable", "enable", "start", "fixed", "update", "late"}));
}

TEST_F(Lifecycle, RemovalTakesEffectAtEndOfFrameAndHandlesReadEmpty) {
    auto& parent = w.scene->createObject("Parent");
    auto& child = w.scene->createObject("Child", &parent);
    auto& probe = child.addComponent<Probe>();
    probe.label = "c";
    ws::Ref<ws::GameObject> parentRef(&parent), childRef(&child);
    ws::Ref<Probe> probeRef(&probe);
    struct Remover : ws::Component {
        WS_COMPONENT(Remover)
      public:
        ws::Ref<ws::GameObject> victim;
        bool sawAliveAfterRemove = false;
        void update() override {
            if (ws::GameObject* v = victim.get()) {
                world().remove(*v);
                sawAliveAfterRemove = bool(victim);
            }
        }
    };
    auto& remover = w.scene->createObject("Remover").addComponent<Remover>();
    remover.victim = parentRef;
    w.frames(1);
    EXPECT_TRUE(remover.sawAliveAfterRemove) << "a removed object lives until the end of its frame";
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(probeRef);
    const Journal c = Probe::of("c");
    // Stops the test here on a short list, since c.size() - 2 is unsigned and would wrap to a huge
    // index.
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[c.size() - 2], "disable");
    EXPECT_EQ(c.back(), "destroy");
}

TEST_F(Lifecycle, TimedRemovalCountsGameTime) {
    auto& o = w.scene->createObject("Shell");
    ws::Ref<ws::GameObject> ref(&o);
    w.world.remove(o, 1.0);
    w.frames(45);
    EXPECT_TRUE(ref);
    w.frames(10);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, SceneChangeTearsDownOldSceneAndHandlesReadEmpty) {
    auto& p = w.scene->createObject("Old").addComponent<Probe>();
    p.label = "old";
    ws::Ref<Probe> ref(&p);
    w.frames(1);
    // No frame follows: openScene itself tears the old scene down, so the handle is empty as soon
    // as it returns.
    w.world.openScene(w.world.makeScene("Next", 1));
    EXPECT_FALSE(ref);
    EXPECT_EQ(Probe::of("old").back(), "destroy");
    EXPECT_EQ(w.world.scene()->name(), "Next");
}

TEST_F(Lifecycle, FindsByNameTagAndClass) {
    auto& a = w.scene->createObject("Deer");
    a.setTag("Huntable");
    auto& b = w.scene->createObject("Wolf");
    b.setTag("Predator");
    auto& head = w.scene->createObject("Head", &b);
    head.addComponent<Probe>().label = "head";
    w.scene->createTemplate("Deer Template").addComponent<Probe>();
    EXPECT_EQ(w.scene->find("Deer"), &a);
    EXPECT_EQ(w.scene->find("Wolf/Head"), &head);
    auto& jaw = w.scene->createObject("Jaw", &head);
    EXPECT_EQ(b.transform().findDescendant("Jaw"), &jaw.transform()) << "any depth below";
    EXPECT_EQ(b.transform().findDescendant("Wolf"), &b.transform()) << "the transform itself counts";
    EXPECT_EQ(b.transform().findDescendant("Deer"), nullptr) << "nothing outside its subtree";
    EXPECT_EQ(w.scene->findWithTag("Predator"), &b);
    EXPECT_EQ(w.scene->findAllWithTag("Huntable").size(), 1u);
    EXPECT_EQ(w.scene->findAll<Probe>().size(), 1u) << "templates are never found";
    EXPECT_EQ(b.getComponentInChildren<Probe>(), head.getComponent<Probe>());
    // The search upwards begins at the object itself, as the Probe sits on head and not on a
    // parent.
    EXPECT_EQ(head.getComponentInParent<Probe>(), head.getComponent<Probe>());
    EXPECT_EQ(w.scene->findTemplate("Deer Template")->isTemplate(), true);
}

TEST_F(Lifecycle, RemovalBetweenFramesWaitsForTheNextFramesEnd) {
    // A hook called from outside the loop (a test, the app's setup) may remove its own
    // object and go on using it: it must stay until a frame ends.
    auto& o = w.scene->createObject("Target");
    auto& p = o.addComponent<Probe>();
    p.label = "t";
    ws::Ref<ws::GameObject> ref(&o);
    w.world.remove(o);
    EXPECT_TRUE(ref);
    EXPECT_EQ(w.scene->find("Target"), nullptr) << "already out of searches";
    // The reference p would dangle here if remove destroyed the object at once.
    p.note("still-usable");
    w.frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Probe::of("t").back(), "destroy");
}
