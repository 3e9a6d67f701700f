// Type lookups by class, base class and interface, and the per-hook lists the frame walks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/System.h"
#include "support/HeadlessWorld.h"

namespace {

std::vector<std::string>& calls() {
    static std::vector<std::string> c;
    return c;
}

/// An interface that is no component: lookups by it must still find the component.
class Wounded {
  public:
    virtual ~Wounded() = default;
    virtual int wounds() const = 0;
};

class Beast : public ws::Component {
    WS_COMPONENT(Beast)
  public:
    std::string name = "beast";
    void update() override { calls().push_back(name + ".update"); }
};

/// Overrides nothing itself: inherits Beast's update.
class Deer : public Beast, public Wounded {
    WS_COMPONENT(Deer)
  public:
    int wounds() const override { return 3; }
};

/// Overrides late update only, and privately.
class Shadow : public ws::Component {
    WS_COMPONENT(Shadow)
    void lateUpdate() override { calls().push_back("shadow.late"); }
};

/// Every hook but the per-frame ones.
class Quiet : public ws::Component {
    WS_COMPONENT(Quiet)
  public:
    void start() override { calls().push_back("quiet.start"); }
};

/// A class that forgot WS_COMPONENT: it inherits Beast's description, which knows nothing
/// of its fixed update. It must be called all the same.
class Forgetful : public Beast {
  public:
    void fixedUpdate() override { calls().push_back("forgetful.fixed"); }
};

class Stepper : public ws::Component {
    WS_COMPONENT(Stepper)
  public:
    std::string name;
    std::function<void()> onUpdate;
    void update() override {
        calls().push_back(name);
        if (onUpdate) onUpdate();
    }
};

bool listed(const ws::Scene& s, ws::Hook h, const ws::Component& c) {
    for (const ws::Component* e : s.componentsWithHook(h))
        if (e == &c) return true;
    return false;
}

}  // namespace

TEST(TypeLookup, FindsAComponentByItsClassABaseClassOrAnInterface) {
    HeadlessWorld w;
    ws::GameObject& o = w.scene->createObject("Herd");
    o.addComponent<Quiet>();
    Deer& deer = o.addComponent<Deer>();
    // Twice each: the second answer comes from what the first one kept.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o.getComponent<Deer>(), &deer);
        EXPECT_EQ(o.getComponent<Beast>(), &deer) << "by its base class";
        Wounded* wounded = o.getComponent<Wounded>();
        ASSERT_EQ(wounded, static_cast<Wounded*>(&deer)) << "by an interface, at the interface's own address";
        EXPECT_EQ(wounded->wounds(), 3);
        EXPECT_EQ(o.getComponent<const Wounded>(), static_cast<const Wounded*>(&deer));
        EXPECT_EQ(o.getComponent<Shadow>(), nullptr);
        EXPECT_EQ(o.getComponents<Beast>().size(), 1u);
        EXPECT_EQ(w.scene->findFirst<Wounded>(), wounded);
        EXPECT_EQ(w.scene->findAll<ws::Component>().size(), 2u);
    }
    // A plain Beast after a Deer: the kept answers are per class, not per looked-up type.
    Beast& beast = w.scene->createObject("Lone").addComponent<Beast>();
    EXPECT_EQ(beast.gameObject().getComponent<Wounded>(), nullptr);
    EXPECT_EQ(beast.gameObject().getComponent<Beast>(), &beast);
    EXPECT_EQ(w.scene->findAll<Beast>().size(), 2u);
    EXPECT_EQ(w.scene->findAll<Wounded>().size(), 1u);
}

TEST(TypeLookup, ServicesAreFoundByClassAndBaseAndAgainAfterOneIsAdded) {
    struct Mirror : ws::System {
        ws::SystemSlot slot() const override { return ws::SystemSlot::Physics; }
    };
    struct Walker : ws::System {
        ws::SystemSlot slot() const override { return ws::SystemSlot::Navigation; }
    };
    HeadlessWorld w;
    EXPECT_EQ(w.world.system<Mirror>(), nullptr);
    Mirror& mirror = w.world.addSystem(std::make_unique<Mirror>());
    EXPECT_EQ(w.world.system<Mirror>(), &mirror) << "a service added after a miss is found";
    EXPECT_EQ(w.world.system<ws::System>(), &mirror);
    Walker& walker = w.world.addSystem(std::make_unique<Walker>());
    EXPECT_EQ(w.world.system<Walker>(), &walker);
    EXPECT_EQ(w.world.system<Mirror>(), &mirror);
}

TEST(HookLists, OnlyComponentsThatOverrideAHookAreListedAndCalledInCreationOrder) {
    HeadlessWorld w;
    ws::GameObject& o = w.scene->createObject("A");
    Beast& beast = o.addComponent<Beast>();
    Quiet& quiet = o.addComponent<Quiet>();
    Deer& deer = o.addComponent<Deer>();
    deer.name = "deer";
    Shadow& shadow = o.addComponent<Shadow>();
    Forgetful& forgetful = o.addComponent<Forgetful>();
    forgetful.name = "forgetful";

    EXPECT_TRUE(listed(*w.scene, ws::Hook::Update, beast));
    EXPECT_TRUE(listed(*w.scene, ws::Hook::Update, deer)) << "an inherited override counts";
    EXPECT_TRUE(listed(*w.scene, ws::Hook::LateUpdate, shadow)) << "a private override counts";
    EXPECT_FALSE(listed(*w.scene, ws::Hook::Update, shadow));
    EXPECT_FALSE(listed(*w.scene, ws::Hook::FixedUpdate, beast));
    for (ws::Hook h : {ws::Hook::FixedUpdate, ws::Hook::Update, ws::Hook::LateUpdate})
        EXPECT_FALSE(listed(*w.scene, h, quiet)) << "it overrides no per-frame hook";
    EXPECT_TRUE(listed(*w.scene, ws::Hook::FixedUpdate, forgetful))
        << "a class without its own WS_COMPONENT is listed for every hook";

    calls().clear();
    w.frames(1);
    const std::vector<std::string> expected{"quiet.start", "forgetful.fixed",  "beast.update",
                                            "deer.update", "forgetful.update", "shadow.late"};
    EXPECT_EQ(calls(), expected);
}

TEST(HookLists, EnablingDisablingAddingAndRemovingMidFrameActAsBefore) {
    HeadlessWorld w;
    auto make = [&](const std::string& name) -> Stepper& {
        Stepper& s = w.scene->createObject(name).addComponent<Stepper>();
        s.name = name;
        return s;
    };
    Stepper& a = make("a");
    Stepper& b = make("b");
    Stepper& c = make("c");
    Stepper& d = make("d");
    w.frames(1);

    // a: switches c off and removes d before they run, and adds e (which begins next frame).
    a.onUpdate = [&] {
        c.setEnabled(false);
        w.world.remove(d);
        make("e");
    };
    calls().clear();
    w.frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"a", "b"}));

    // b: switches c back on; c was enabled before its turn, so it runs this frame.
    a.onUpdate = nullptr;
    b.onUpdate = [&] { c.setEnabled(true); };
    calls().clear();
    w.frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"a", "b", "c", "e"})) << "d is gone, e runs in creation order";

    // A removed component leaves its lists; the ones after it keep their order.
    b.onUpdate = nullptr;
    w.world.remove(b);
    w.frames(1);
    calls().clear();
    w.frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"a", "c", "e"}));
    for (const ws::Component* e : w.scene->componentsWithHook(ws::Hook::Update)) EXPECT_NE(e, nullptr);
    EXPECT_EQ(w.scene->componentsWithHook(ws::Hook::Update).size(), 3u);
}

TEST(HookLists, TemplateCopiesAreListedAndRemovedCopiesLeave) {
    HeadlessWorld w;
    ws::GameObject& tmpl = w.scene->createTemplate("Herd");
    w.scene->createObject("Part", &tmpl).addComponent<Beast>().name = "part";
    tmpl.addComponent<Shadow>();
    EXPECT_TRUE(w.scene->componentsWithHook(ws::Hook::Update).empty()) << "templates are in no list";
    ws::GameObject& first = w.scene->instantiate(tmpl);
    w.scene->instantiate(tmpl);
    calls().clear();
    w.frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"part.update", "part.update", "shadow.late", "shadow.late"}));
    w.world.remove(first);
    w.frames(1);
    calls().clear();
    w.frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"part.update", "shadow.late"}));
}
