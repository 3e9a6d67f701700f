// A scene's registry lists the components of a kind exactly as a search of every
// component in creation order would find them, through everything a scene goes through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "support/HeadlessWorld.h"

namespace {

class Listed : public ws::Component {
    WS_COMPONENT(Listed)
  public:
    std::string label;
    void enlist(ws::ComponentRegistry& registry) override { registry.add(*this); }
};

/// Filed with its base kind, as a search for the base would find it.
class ListedChild : public Listed {
    WS_COMPONENT(ListedChild)
};

class Unlisted : public ws::Component {
    WS_COMPONENT(Unlisted)
};

Listed& addListed(ws::GameObject& o, const std::string& label) {
    Listed& l = o.addComponent<Listed>();
    l.label = label;
    return l;
}

std::vector<Listed*> registered(const ws::Scene& scene) {
    std::vector<Listed*> out;
    for (Listed* c : scene.registry().all<Listed>()) out.push_back(c);
    return out;
}

std::vector<std::string> labels(const std::vector<Listed*>& list) {
    std::vector<std::string> out;
    for (const Listed* l : list) out.push_back(l->label);
    return out;
}

/// What the systems used to do every frame: every component of the scene, cast.
std::vector<std::string> searchedLabels(const ws::Scene& scene) {
    std::vector<std::string> out;
    for (const ws::Component* c : scene.componentsInOrder())
        if (const auto* l = dynamic_cast<const Listed*>(c)) out.push_back(l->label);
    return out;
}

using Labels = std::vector<std::string>;

}  // namespace

TEST(ComponentRegistry, ListsWhatASearchOfEveryComponentFindsInTheSameOrder) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    auto expectSearchOrder = [&](const char* step) { EXPECT_EQ(labels(registered(s)), searchedLabels(s)) << step; };

    // Made hidden and shown later: still in the order made, not the order woken.
    ws::GameObject& hidden = s.createObject("hidden");
    hidden.setActive(false);
    addListed(hidden, "hidden");
    ws::GameObject& shown = s.createObject("shown");
    addListed(shown, "shown");
    shown.addComponent<Unlisted>();
    shown.addComponent<ListedChild>().label = "child";
    hidden.setActive(true);
    expectSearchOrder("objects shown in another order than made");

    // A template is in no list; its copies, and copies of live objects, are where they were made.
    ws::GameObject& templ = s.createTemplate("templ");
    addListed(templ, "templ");
    addListed(s.createObject("part", &templ), "templ-part");
    s.instantiate(templ);
    addListed(s.createObject("after"), "after");
    s.instantiate(shown);
    EXPECT_EQ(labels(registered(s)),
              (Labels{"hidden", "shown", "child", "templ", "templ-part", "after", "shown", "child"}));
    expectSearchOrder("copies");

    // Removed ones stay listed, as they stay in the scene, until the frame ends.
    w.world.remove(*registered(s)[3]);
    w.world.remove(shown);
    hidden.setActive(false);  // hidden ones stay listed: each reader picks what it needs
    expectSearchOrder("removals asked for");
    w.frames(1);
    EXPECT_EQ(labels(registered(s)), (Labels{"hidden", "templ-part", "after", "shown", "child"}));
    expectSearchOrder("removals done");
}

TEST(ComponentRegistry, AReadLeavesWhatIsAddedMeanwhileToTheNextRead) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    addListed(s.createObject("first"), "first");
    Labels seen;
    for (Listed* l : s.registry().all<Listed>()) {
        seen.push_back(l->label);
        addListed(s.createObject("more"), "more");  // as a hook run by the reader might
    }
    EXPECT_EQ(seen, (Labels{"first"}));
    EXPECT_EQ(labels(registered(s)), (Labels{"first", "more"}));
}

TEST(ComponentRegistry, AClosedSceneTakesItsListsWithIt) {
    HeadlessWorld w;
    addListed(w.scene->createObject("old"), "old");
    w.world.openScene(w.world.makeScene("Next", 1));
    ws::Scene& next = *w.world.scene();
    addListed(next.createObject("new"), "new");
    EXPECT_EQ(labels(registered(next)), (Labels{"new"}));
}
