// The playable animals' models: a jointed rig named as the brawler clips expect, dressed
// by each animal's look, with the points the rampage scene hangs its pieces on.
#include "content/PlayableAnimals.h"

#include <algorithm>
#include <array>

#include "content/PlayableLook.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"

namespace playable {
namespace {
using ws::Vec3;

// Pulls an out-of-range number to the nearest animal, -1 to 0 and 7 to 4, so the table lookups
// below stay within bounds.
int clampNumber(int number) {
    return std::clamp(number, 0, kAnimalCount - 1);
}

// The position is relative to the parent joint. The renderer starts without shapes; wear() fills
// it later.
ws::GameObject* joint(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at) {
    ws::GameObject& j = s.createObject(name, &parent);
    j.transform().setLocalPosition(at);
    j.addComponent<ws::MeshRenderer>();
    return &j;
}

// A bare point without a renderer, for things to be hung on or measured from.
ws::GameObject* marker(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at) {
    ws::GameObject& m = s.createObject(name, &parent);
    m.transform().setLocalPosition(at);
    return &m;
}

}  // namespace

// Null is accepted because some joints are optional: the tail is made only for skeletons that have
// one.
void wear(ws::GameObject* j, const ws::Shape& shape) {
    if (j == nullptr) return;
    if (auto* r = j->getComponent<ws::MeshRenderer>()) r->addShape(shape);
}

// Scales the colour but caps each channel at 1 and keeps alpha: 0.8 times 1.5 gives 1, 0.4 gives
// 0.6.
ws::Vec4 tone(const ws::Vec4& c, float f) {
    return {glm::min(Vec3(c) * f, Vec3(1.f)), c.a};
}

// The order of this list is the animal numbering. It is built on the first call and lives on, so
// the references returned stay valid.
const Look& lookOf(int number) {
    static const std::array<Look, kAnimalCount> looks{brute(), grizzly(), chomper(), bullhorn(), silverback()};
    return looks[size_t(clampNumber(number))];
}

// Made once from each look's own measurements, in the same order as the looks; a new animal needs
// an entry in both lists.
const BrawlerClips& clipsOf(int number) {
    static const std::array<BrawlerClips, kAnimalCount> clips{
        BrawlerClips::make(lookOf(0).skeleton.clip), BrawlerClips::make(lookOf(1).skeleton.clip),
        BrawlerClips::make(lookOf(2).skeleton.clip), BrawlerClips::make(lookOf(3).skeleton.clip),
        BrawlerClips::make(lookOf(4).skeleton.clip)};
    return clips[size_t(clampNumber(number))];
}

const char* animalName(int number) {
    return lookOf(number).name;
}

AnimalRig buildAnimal(ws::Scene& scene, int number, const ws::Vec3& at) {
    const Look& look = lookOf(number);
    const Skeleton& sk = look.skeleton;
    const BrawlerClipParams& c = sk.clip;
    Joints j;
    j.root = &scene.createObject(look.name);
    j.root->transform().setPosition(at);
    j.hips = joint(scene, *j.root, "hips", {0.f, c.hipHeight(), 0.f});
    j.spine = joint(scene, *j.hips, "spine", {0.f, 0.f, 0.f});
    j.chest = joint(scene, *j.spine, "chest", sk.chestAt);
    j.neck = joint(scene, *j.chest, "neck", sk.neckAt);
    j.head = joint(scene, *j.neck, "head", sk.headAt);
    j.jaw = joint(scene, *j.head, "jaw", sk.jawAt);
    const char* upper[2] = {"upperarm_l", "upperarm_r"};
    const char* fore[2] = {"forearm_l", "forearm_r"};
    const char* hand[2] = {"hand_l", "hand_r"};
    const char* thigh[2] = {"thigh_l", "thigh_r"};
    const char* shin[2] = {"shin_l", "shin_r"};
    const char* foot[2] = {"foot_l", "foot_r"};
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left. Only x is mirrored, so a shoulder at x 0.5 goes to -0.5 on the left
        // with the same height and depth.
        const float x = side == 0 ? -1.f : 1.f;
        j.upperArm[side] = joint(scene, *j.chest, upper[side], sk.shoulder * Vec3(x, 1.f, 1.f));
        // Each lower joint sits one bone length straight below its parent, so arms and legs hang
        // down at rest.
        j.forearm[side] = joint(scene, *j.upperArm[side], fore[side], {0.f, -c.upperArm, 0.f});
        j.hand[side] = joint(scene, *j.forearm[side], hand[side], {0.f, -c.forearm, 0.f});
        j.thigh[side] = joint(scene, *j.hips, thigh[side], {x * sk.legX, 0.f, 0.f});
        j.shin[side] = joint(scene, *j.thigh[side], shin[side], {0.f, -c.thigh, 0.f});
        j.foot[side] = joint(scene, *j.shin[side], foot[side], {0.f, -c.shin, 0.f});
    }
    if (sk.tail) j.tail = joint(scene, *j.hips, "tail", sk.tailAt);
    // Dressing has to come before the height is measured below, since only joints with shapes
    // count there.
    if (look.dress) look.dress(j, sk);

    AnimalRig rig;
    rig.root = j.root;
    rig.head = j.head;
    rig.upperArmL = j.upperArm[0];
    rig.lowerArmL = j.forearm[0];
    rig.handL = j.hand[0];
    rig.upperArmR = j.upperArm[1];
    rig.lowerArmR = j.forearm[1];
    rig.handR = j.hand[1];
    rig.footR = j.foot[1];
    // The standing height is what the model reaches at rest, horns and spikes included.
    float top = 0.f;
    // Bounds are in world space, so the feet's height is taken off. The shadow is created later
    // and plays no part.
    for (ws::MeshRenderer* r : j.root->getComponentsInChildren<ws::MeshRenderer>())
        if (!r->shapes().empty()) top = std::max(top, r->worldBounds().max.y - at.y);
    // Over the head, where the hands meet in the carry pose: a car's underside rests here,
    // clear of the head and its horns.
    const float reach = c.upperArm + c.forearm;
    const float chestHeight = c.hipHeight() + sk.chestAt.y;
    // Measured from the chest, the higher of two needs wins: the raised hands at 92 % of the
    // reach, or 0.1 above the model's top. With shoulders at 0.3, reach 1.5, top 3.2 and chest at
    // 1.8, that is 1.68 against 1.5, so the hands decide.
    const float carry = std::max(sk.shoulder.y + 0.92f * reach, top + 0.1f - chestHeight);
    rig.carryPoint = marker(scene, *j.chest, "carry point", {0.f, carry, 0.15f * reach});
    rig.weaponMount = marker(scene, *j.hand[1], "weapon mount", {0.f, -0.1f * c.forearm, 0.1f * c.forearm});
    const float shoulderHeight = c.hipHeight() + sk.chestAt.y + sk.shoulder.y;
    // Hung on the root rather than the chest, so the joints' movement in the clips does not shake
    // the camera.
    rig.cameraTarget = marker(scene, *j.root, "camera target", {0.f, shoulderHeight, 0.f});
    // Scales with the limbs: a reach of 1.5 and legs of 1.1 put it 0.72 times 2.6, about 1.87,
    // ahead at foot level.
    rig.punchPoint = marker(scene, *j.root, "punch point", {0.f, 0.f, 0.72f * (reach + c.thigh + c.shin)});
    rig.height = top;
    // A soft dark patch under the feet anchors it to the street.
    ws::GameObject& shadow = scene.createObject("shadow", j.root);
    ws::Shape disc = ws::cylinder(1.f, 0.02f, {0.f, 0.04f, 0.f}, ws::Vec4(1.f));
    disc.segments = 14;
    auto& blob = shadow.addComponent<ws::MeshRenderer>();
    blob.setShapes({disc});
    blob.material.name = "GroundShadow";
    blob.material.color = {0.f, 0.f, 0.02f, 0.32f};
    blob.material.transparent = true;
    blob.castShadows = false;
    // Only x and z follow the animal's radius; y stays 1 so the disc keeps its thickness and its
    // small lift off the ground.
    shadow.transform().setLocalScale({sk.radius * 2.6f, 1.f, sk.radius * 2.6f});
    rig.radius = sk.radius;
    rig.walkSpeed = c.walkSpeed;
    rig.runSpeed = c.runSpeed;

    auto& anim = j.root->addComponent<ws::AnimationController>();
    anim.controller = controller(number);
    // The clips do not move the root themselves; the walk and run speeds handed over above let the
    // mover match their stride.
    anim.applyRootMotion = false;
    return rig;
}

}  // namespace playable
