// The animal models in every pose of every clip: no part comes loose from the body, the
// feet stand on the ground, a corpse lies on it, and the sizes are the sizes of the animals.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "ModelSolids.h"
#include "content/AnimalLook.h"
#include "content/AnimalModels.h"
#include "platform/anim/scene/PoseBinder.h"
#include "platform/core/Scene.h"
#include "support/HeadlessWorld.h"

namespace {

using Fall = AnimalModels::CorpseFall;

/// Joints may show a seam of up to this much, metres; anything wider is a gap.
constexpr float kSeam = 0.01f;

/// A model of `kind` standing at the origin, and the poses of a clip put on it.
struct Model {
    HeadlessWorld w;
    ws::GameObject* root = nullptr;
    ws::PoseBinder binder;
    ws::Pose rest;  // every part, at rest: a clip's pose leaves no part where the last one put it
    std::vector<std::vector<ws::Vec3>> skins;

    explicit Model(AnimalKind kind) {
        root = &AnimalModels::create(*w.scene, kind, AnimalModels::name(kind), false);
        std::vector<ws::Transform*> open{&root->transform()};
        while (!open.empty()) {
            ws::Transform* t = open.back();
            open.pop_back();
            for (ws::Transform* c : t->children()) {
                rest.addPart(c->gameObject().name());
                open.push_back(c);
            }
        }
        binder.apply(*root, rest);  // the pose it is built in is its rest
    }
    std::vector<solids::Solid> at(const ws::AnimationClip& clip, float t) {
        ws::Pose p = rest;
        const ws::Pose c = clip.sample(t);
        for (size_t i = 0; i < c.size(); ++i) p.set(c.name(i), c.at(i));
        binder.apply(*root, p);
        return solids::of(*root, skins);
    }
};

/// Every clip the model plays alive or as a corpse.
std::vector<ws::ClipPtr> everyClip(AnimalKind kind) {
    std::vector<ws::ClipPtr> clips = AnimalModels::clips(kind);
    for (Fall f : {Fall::Left, Fall::Right, Fall::HeadShot}) clips.push_back(AnimalModels::corpseClip(kind, f));
    return clips;
}

std::string describe(const std::vector<const solids::Solid*>& loose) {
    std::ostringstream o;
    for (const solids::Solid* s : loose) o << " " << s->name();
    return o.str();
}

}  // namespace

TEST(AnimalModels, NoPartComesLooseInAnyPoseOfAnyClip) {
    for (AnimalKind kind : kAnimalKinds) {
        Model m(kind);
        for (const ws::ClipPtr& clip : everyClip(kind)) {
            ASSERT_NE(clip, nullptr) << AnimalModels::name(kind);
            constexpr int kSamples = 12;
            for (int i = 0; i <= kSamples; ++i) {
                const float t = clip->length() * float(i) / float(kSamples);
                const auto loose = solids::loose(m.at(*clip, t), kSeam);
                EXPECT_TRUE(loose.empty())
                    << AnimalModels::name(kind) << " " << clip->name() << " at " << t << " s: loose" << describe(loose);
            }
        }
    }
}

TEST(AnimalModels, FeetStandOnTheGroundAndCorpsesLieOnIt) {
    for (AnimalKind kind : kAnimalKinds) {
        Model m(kind);
        const std::string name = AnimalModels::name(kind);
        for (const ws::ClipPtr& clip : AnimalModels::clips(kind)) {
            if (clip->name() != "idle") continue;
            EXPECT_NEAR(solids::lowest(m.at(*clip, 0.f)), 0.f, 0.02f) << name << " standing";
        }
        for (Fall f : {Fall::Left, Fall::Right, Fall::HeadShot}) {
            const ws::ClipPtr clip = AnimalModels::corpseClip(kind, f);
            const auto lying = m.at(*clip, clip->length() + 1.f);
            // The torso rests on the ground: neither hovering over it nor sunk into it.
            float torso = 1e9f;
            for (const solids::Solid& s : lying)
                if (s.part == "body" && s.index == 0) torso = std::min(torso, solids::lowest({s}));
            EXPECT_NEAR(torso, 0.f, 0.06f) << name << " " << clip->name();
            // Nothing but antlers and horns (on the head) digs into the ground.
            std::vector<solids::Solid> below;
            for (const solids::Solid& s : lying)
                if (s.part != "head") below.push_back(s);
            EXPECT_GT(solids::lowest(below), -0.12f) << name << " " << clip->name() << ": sunk into the ground";
        }
    }
}

TEST(AnimalModels, SizesAreTheAnimalsOwn) {
    // Ground to the top of the back at the shoulders, metres.
    const std::map<AnimalKind, std::pair<float, float>> shoulder = {
        {AnimalKind::Fox, {0.3f, 0.5f}},  // knee-high
        {AnimalKind::Goat, {0.65f, 0.9f}},    {AnimalKind::Leopard, {0.55f, 0.75f}}, {AnimalKind::Wolf, {0.7f, 0.95f}},
        {AnimalKind::Hyena, {0.7f, 0.95f}},   {AnimalKind::Deer, {1.f, 1.3f}},       {AnimalKind::Lion, {1.05f, 1.3f}},
        {AnimalKind::Bear, {1.2f, 1.6f}},     {AnimalKind::Elk, {1.35f, 1.6f}},      {AnimalKind::Rhino, {1.5f, 1.85f}},
        {AnimalKind::Bison, {1.6f, 2.f}},     {AnimalKind::Moose, {1.8f, 2.1f}},  // taller than a man
        {AnimalKind::Elephant, {2.6f, 3.3f}},
    };
    for (const auto& [kind, range] : shoulder) {
        Model m(kind);
        const float h = solids::highest(m.at(*AnimalModels::clips(kind).front(), 0.f), "body");
        EXPECT_GE(h, range.first) << AnimalModels::name(kind);
        EXPECT_LE(h, range.second) << AnimalModels::name(kind);
    }
}

TEST(AnimalModels, GrazingBringsTheMouthDownToTheGrassNotIntoIt) {
    for (AnimalKind kind : kAnimalKinds) {
        if (AnimalLook::of(kind).plan != BodyPlan::Quadruped) continue;
        Model m(kind);
        for (const ws::ClipPtr& clip : AnimalModels::clips(kind)) {
            if (clip->name() != "graze") continue;
            float mouth = 1e9f;
            for (int i = 0; i <= 24; ++i) {
                std::vector<solids::Solid> head;
                for (const solids::Solid& s : m.at(*clip, clip->length() * float(i) / 24.f))
                    if (s.part == "head") head.push_back(s);
                mouth = std::min(mouth, solids::lowest(head));
            }
            EXPECT_GT(mouth, -0.08f) << AnimalModels::name(kind) << ": the head sinks into the ground";
            EXPECT_LT(mouth, 0.4f) << AnimalModels::name(kind) << ": the head stays far above the grass";
        }
    }
}
