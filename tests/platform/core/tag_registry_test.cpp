// Searches by tag read the scene's tag lists: they must find what a walk through every
// object would, in the same order, however tags are set, changed, copied and destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "support/HeadlessWorld.h"

namespace {

/// What a search by tag means: the active, live, non-template objects with the tag, in
/// creation order.
std::vector<ws::GameObject*> walk(const ws::Scene& scene, const std::string& tag) {
    std::vector<ws::GameObject*> out;
    for (const auto& o : scene.objects())
        if (!o->isTemplate() && !o->removing() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

void expectSameAsAWalk(const ws::Scene& scene) {
    for (const std::string tag : {"Head", "Body", "Huntable", "Untagged", "Nobody"}) {
        SCOPED_TRACE(tag);
        const std::vector<ws::GameObject*> expected = walk(scene, tag);
        EXPECT_EQ(scene.findAllWithTag(tag), expected);
        EXPECT_EQ(scene.findWithTag(tag), expected.empty() ? nullptr : expected.front());
    }
}

TEST(TagRegistry, SearchesFindWhatAWalkThroughTheSceneFinds) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    ws::GameObject& deer = s.createTemplate("Deer");
    deer.setTag("Huntable");
    s.createObject("Head", &deer).setTag("Head");
    s.createObject("Body", &deer).setTag("Body");
    std::vector<ws::Ref<ws::GameObject>> made;
    const char* tags[] = {"Head", "Body", "Huntable", "Untagged"};
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 20; ++i) {
            ws::GameObject& o = ws::Random::value() < 0.3f ? s.instantiate(deer) : s.createObject("Thing");
            made.emplace_back(&o);
        }
        // Older objects change tags after newer ones took theirs; some hide, some go.
        for (int i = 0; i < 15; ++i) {
            ws::GameObject* o = made[size_t(ws::Random::range(0, int(made.size())))].get();
            if (o == nullptr) continue;
            const float roll = ws::Random::value();
            if (roll < 0.6f)
                o->setTag(tags[ws::Random::range(0, 4)]);
            else if (roll < 0.8f)
                o->setActive(!o->activeSelf());
            else
                w.world.remove(*o);
        }
        expectSameAsAWalk(s);  // removing objects are not found before they go
        w.frames(1);
        expectSameAsAWalk(s);
    }
    EXPECT_FALSE(s.findAllWithTag("Head").empty());
}

TEST(TagRegistry, ATaggedObjectIsForgottenWithItsSceneAndItsDestruction) {
    HeadlessWorld w;
    ws::GameObject& wolf = w.scene->createObject("Wolf");
    wolf.setTag("Predator");
    ws::GameObject& head = w.scene->createObject("Head", &wolf);
    head.setTag("Head");
    EXPECT_EQ(w.scene->findWithTag("Head"), &head);
    w.world.remove(wolf);
    w.frames(1);
    EXPECT_EQ(w.scene->findWithTag("Head"), nullptr);
    EXPECT_EQ(w.scene->findWithTag("Predator"), nullptr);
    // A new scene starts with its own lists.
    w.world.openScene(w.world.makeScene("Next", 1));
    w.world.scene()->createObject("Head").setTag("Head");
    EXPECT_EQ(w.world.scene()->findAllWithTag("Head").size(), 1u);
}

}  // namespace
