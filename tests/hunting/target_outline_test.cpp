// The outline switch of hunted animals following the aiming ray, once the objective is
// acknowledged.
#include <gtest/gtest.h>

#include "hunting/GamePlay_UI_Handler.h"
#include "hunting/TargetOutline.h"
#include "platform/graphics/MeshRenderer.h"
#include "support/HeadlessWorld.h"
#include "weapon/rifle/camRAy.h"

namespace {
// A display, an aiming ray and two animals in one world. The raw pointers refer to objects the
// scene owns, so they are valid only while `w` lives.
struct Outlined {
    HeadlessWorld w;
    GamePlay_UI_Handler* display = nullptr;
    camRAy* ray = nullptr;
    // Each list is in the order root, body, leg, so deer[1] is the body's renderer.
    std::vector<ws::MeshRenderer*> deer, wolf;

    Outlined() {
        display = &w.scene->createObject("GameController").addComponent<GamePlay_UI_Handler>();
        ray = &w.scene->createObject("Main Camera").addComponent<camRAy>();
        deer = animal("Deer");
        wolf = animal("Wolf");
    }
    /// A root with the switch, a renderer of its own and two body parts below it, one hidden.
    std::vector<ws::MeshRenderer*> animal(const char* name) {
        ws::GameObject& root = w.scene->createObject(name);
        root.setTag("Huntable");
        root.addComponent<TargetOutline>();
        ws::GameObject& body = w.scene->createObject("Body", &root);
        // The leg hangs below the body, not the root, so the switch has to search the whole
        // subtree, including inactive objects.
        ws::GameObject& leg = w.scene->createObject("Leg", &body);
        leg.setActive(false);
        return {&root.addComponent<ws::MeshRenderer>(), &body.addComponent<ws::MeshRenderer>(),
                &leg.addComponent<ws::MeshRenderer>()};
    }
    // True only when every renderer equals `on`. A mixed list fails for both values, so a false
    // result for true does not mean that all are off.
    static bool all(const std::vector<ws::MeshRenderer*>& rs, bool on) {
        for (const ws::MeshRenderer* r : rs)
            if (r->outline != on) return false;
        return true;
    }
};
}  // namespace

TEST(TargetOutline, FollowsTheAimingRayOnlyOnceTheObjectiveIsAcknowledged) {
    Outlined o;
    o.deer[1]->outline = true;  // switched by the aiming ray itself
    o.ray->rayOk = true;
    o.w.frames(3);
    EXPECT_TRUE(o.deer[1]->outline) << "behind the objective the switch leaves outlines alone";
    EXPECT_FALSE(o.deer[0]->outline);
    EXPECT_TRUE(Outlined::all(o.wolf, false));

    // The display's flag hands the outlines over to the switch. The ray's rayOk is one value for
    // the whole scene, so the wolf lights up together with the deer.
    o.display->highlighterScriptErrorRemover = true;
    o.w.frames(1);
    EXPECT_TRUE(Outlined::all(o.deer, true)) << "every renderer under the root, hidden parts too";
    EXPECT_TRUE(Outlined::all(o.wolf, true));

    // Letting go also clears deer[1], which was set by hand: the switch writes the state in both
    // directions.
    o.ray->rayOk = false;
    o.w.frames(1);
    EXPECT_TRUE(Outlined::all(o.deer, false));
    EXPECT_TRUE(Outlined::all(o.wolf, false));
}

// The flag is on and the outline starts lit, so the final check sees a real write: a missing ray
// counts as one that hits nothing.
TEST(TargetOutline, WithoutAnAimingRayTheOutlineIsOff) {
    HeadlessWorld w;
    w.scene->createObject("GameController").addComponent<GamePlay_UI_Handler>().highlighterScriptErrorRemover = true;
    ws::GameObject& root = w.scene->createObject("Deer");
    root.addComponent<TargetOutline>();
    auto& r = root.addComponent<ws::MeshRenderer>();
    r.outline = true;
    w.frames(1);
    EXPECT_FALSE(r.outline);
}
