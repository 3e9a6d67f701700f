/*
 * Runs the animation component in a headless world whose systems are added by each test. A small
 * four-legged model is built from named child objects, and the clips find the parts to turn by
 * those same names. The first test follows one model through playing, being out of the camera's
 * view and cross-fading. The second checks that copies of a template play independently of each
 * other and of the template.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/ClipBuilder.h"
#include "platform/anim/scene/Animation.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/VisibilitySystem.h"
#include "support/HeadlessWorld.h"

namespace {
/// A looping stride: the legs swing 25 degrees either side, diagonal pairs together.
ws::ClipPtr walkClip() {
    ws::ClipBuilder b("walk", 0.8f, ws::WrapMode::Loop);
    // Adding half a cycle to the phase flips the sine's sign, so one diagonal pair is at +25
    // degrees when the other is at -25.
    const auto swing = [](float phase) {
        return [phase](float u) { return glm::vec3(25.f * std::sin(6.28318531f * (u + phase)), 0.f, 0.f); };
    };
    b.rotation("leg_fl", swing(0.f)).rotation("leg_br", swing(0.f));
    b.rotation("leg_fr", swing(0.5f)).rotation("leg_bl", swing(0.5f));
    return b.build();
}

/// A looping feed: the body tips forward and sways a little.
ws::ClipPtr grazeClip() {
    ws::ClipBuilder b("graze", 2.4f, ws::WrapMode::Loop);
    b.rotation("body", [](float u) { return glm::vec3(3.f, 0.f, 2.f * std::sin(6.28318531f * u)); });
    return b.build();
}

/// A four-legged model whose parts the clips above move.
ws::GameObject& deer(ws::Scene& s) {
    auto& root = s.createObject("Deer");
    auto& body = s.createObject("body", &root);
    body.transform().setLocalPosition({0, 1, 0});
    // The body is the one part given a mesh, so it is what the camera can see of the model; the
    // legs are bare transforms.
    body.addComponent<ws::MeshRenderer>().setShapes({ws::box({0.6f, 0.6f, 1.4f}, {0, 0, 0}, {0.6f, 0.4f, 0.2f, 1})});
    for (const char* leg : {"leg_fl", "leg_fr", "leg_bl", "leg_br"}) {
        auto& l = s.createObject(leg, &root);
        l.transform().setLocalPosition({0.2f, 0.9f, 0.5f});
    }
    auto& anim = root.addComponent<ws::Animation>();
    anim.clips = {walkClip(), grazeClip()};
    return root;
}
}  // namespace

TEST(AnimationComponent, WalkClipSwingsTheLegsOnlyWhileTheModelIsSeen) {
    HeadlessWorld w;
    w.world.addSystem(std::make_unique<ws::VisibilitySystem>());
    w.world.addSystem(std::make_unique<ws::AnimationSystem>());
    auto& eye = w.scene->createObject("Eye");
    eye.transform().setPosition({0, 1, -6});
    eye.addComponent<ws::Camera>();
    auto& model = deer(*w.scene);
    auto& anim = *model.getComponent<ws::Animation>();
    w.frames(1);
    ASSERT_TRUE(anim.play("walk"));
    EXPECT_TRUE(anim.isPlaying("walk"));
    // Read after play but before the next frame, so this is the pose the swing is measured
    // against.
    const ws::Quat rest = model.transform().find("leg_fl")->localRotation();
    w.frames(12);
    const ws::Quat swung = model.transform().find("leg_fl")->localRotation();
    EXPECT_GT(ws::angleBetween(rest, swung), 3.f) << "the leg moves";
    EXPECT_GT(anim.time("walk"), 0.2f);

    eye.transform().setEulerAngles({0, 180, 0});  // look away
    w.frames(2);
    // Sampled two frames after the camera turned, so the time played before the change took hold
    // does not count against the clip.
    const float held = anim.time("walk");
    w.frames(10);
    EXPECT_FLOAT_EQ(anim.time("walk"), held) << "an unseen model's clips hold still";
    anim.animateOffscreen = true;
    w.frames(10);
    EXPECT_GT(anim.time("walk"), held);

    // The camera still looks away here. The fade can finish because animateOffscreen was switched
    // on above.
    anim.crossFade("graze", 0.2f);
    w.frames(15);
    EXPECT_EQ(anim.dominantClip(), "graze");
    EXPECT_FALSE(anim.isPlaying("walk")) << "faded out and stopped";
}

TEST(AnimationComponent, CopiesOfATemplateAnimateTheirOwnParts) {
    HeadlessWorld w;
    w.world.addSystem(std::make_unique<ws::AnimationSystem>());
    auto& tmpl = w.scene->createTemplate("Deer");
    auto& leg = w.scene->createObject("leg_fl", &tmpl);
    leg.transform().setLocalPosition({0.2f, 0.9f, 0.5f});
    auto& anim = tmpl.addComponent<ws::Animation>();
    // No visibility system is added in this test, so the clips are told to run without being seen.
    anim.animateOffscreen = true;
    anim.clips.push_back(walkClip());
    auto& a = w.scene->instantiate(tmpl);
    auto& b = w.scene->instantiate(tmpl);
    w.frames(10);
    // Neither copy was told to play, yet the other one is expected to be playing "walk" below.
    // Stopping this one must leave that one running.
    a.getComponent<ws::Animation>()->stop();
    w.frames(5);
    EXPECT_FALSE(a.getComponent<ws::Animation>()->isPlaying());
    EXPECT_TRUE(b.getComponent<ws::Animation>()->isPlaying("walk"));
    EXPECT_GT(ws::angleBetween(b.transform().find("leg_fl")->localRotation(), ws::Quat(1, 0, 0, 0)), 1.f);
    EXPECT_NEAR(ws::angleBetween(leg.transform().localRotation(), ws::Quat(1, 0, 0, 0)), 0.f, 1e-3f)
        << "the template never moves";
}
