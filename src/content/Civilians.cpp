// The city's people: a man's or a woman's figure from a handful of shapes per limb, in a
// few skin tones, hair colours and outfits, on the limbs a ragdoll can take over; their
// animation controller, body, agent and the limp copy a blow turns them into.
#include "content/Civilians.h"

#include <memory>
#include <string>

#include "content/clips/CivilianClips.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/scene/AnimationController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Ragdoll.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/NavMeshMovement.h"
#include "rampage/StairDismount.h"

namespace civilians {
namespace {
using ws::Shape;
using ws::Vec3;
using ws::Vec4;

// lookOf indexes these palettes with fixed moduli (4, 4, 8, 4 and 3), so a colour added here is
// not picked until its modulus there grows, and one taken away would be read past the end.
const Vec4 kSkins[] = {
    {0.96f, 0.8f, 0.68f, 1.f}, {0.87f, 0.67f, 0.5f, 1.f}, {0.68f, 0.47f, 0.32f, 1.f}, {0.45f, 0.3f, 0.2f, 1.f}};
const Vec4 kHair[] = {
    {0.12f, 0.09f, 0.07f, 1.f}, {0.38f, 0.24f, 0.13f, 1.f}, {0.78f, 0.62f, 0.34f, 1.f}, {0.55f, 0.55f, 0.55f, 1.f}};
const Vec4 kTops[] = {{0.82f, 0.22f, 0.2f, 1.f}, {0.2f, 0.42f, 0.72f, 1.f}, {0.95f, 0.78f, 0.25f, 1.f},
                      {0.25f, 0.6f, 0.4f, 1.f},  {0.92f, 0.92f, 0.9f, 1.f}, {0.55f, 0.3f, 0.62f, 1.f},
                      {0.95f, 0.55f, 0.6f, 1.f}, {0.3f, 0.32f, 0.36f, 1.f}};
const Vec4 kBottoms[] = {
    {0.2f, 0.26f, 0.42f, 1.f}, {0.22f, 0.22f, 0.24f, 1.f}, {0.6f, 0.52f, 0.38f, 1.f}, {0.42f, 0.3f, 0.22f, 1.f}};
const Vec4 kShoes[] = {{0.12f, 0.1f, 0.09f, 1.f}, {0.9f, 0.9f, 0.9f, 1.f}, {0.4f, 0.22f, 0.12f, 1.f}};

// One civilian's choices, worked out once so that the walking figure and its limp template are
// built from the same values and match.
struct Look {
    bool female;
    Vec4 skin, hair, top, bottom, shoes;
    bool skirt, longHair, sleeves;
};

// Derives every choice from the look number alone, so the same sex and number give the same person
// each time.
Look lookOf(bool female, int look) {
    // The remainder of a negative int is negative in C++, so it is shifted up and wrapped again:
    // -1 gives -1, then 7, while 10 gives 2.
    const int i = ((look % kLooks) + kLooks) % kLooks;
    Look l;
    l.female = female;
    // The women's offsets keep a man and a woman of the same number apart: look 0 is skin 0, hair
    // 0, top 0 for him and skin 1, hair 2, top 3 for her.
    l.skin = kSkins[(i + (female ? 1 : 0)) % 4];
    l.hair = kHair[(i * 3 + (female ? 2 : 0)) % 4];
    // A step of 5 shares no factor with the 8 tops, so the eight looks wear eight different ones:
    // 0, 5, 2, 7, 4, 1, 6, 3.
    l.top = kTops[(i * 5 + (female ? 3 : 0)) % 8];
    l.bottom = kBottoms[(i + 1) % 4];
    l.shoes = kShoes[i % 3];
    // Women with looks 0, 2, 4 and 6 wear skirts; looks 3 and 7 have short hair, and looks 0, 3
    // and 6 go without sleeves in either sex.
    l.skirt = female && i % 2 == 0;
    l.longHair = female && i % 4 != 3;
    l.sleeves = i % 3 != 0;
    return l;
}

// Makes one limb as a child whose origin is the joint it turns about; `at` is relative to the
// parent limb and the shapes are relative to the joint. The name matters: dressLimp looks limbs up
// by it.
ws::GameObject& limb(ws::Scene& s, ws::GameObject& parent, const char* name, const Vec3& at,
                     std::vector<Shape> shapes) {
    ws::GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    o.addComponent<ws::MeshRenderer>().setShapes(std::move(shapes));
    return o;
}

/// The figure under `root`: hips at 0.95 m, every limb pivoting at its joint.
void buildFigure(ws::Scene& s, ws::GameObject& root, const Look& l) {
    // Only these widths and a few girths differ between the sexes. The joint heights are shared,
    // so one set of bone sizes in dressLimp serves both.
    const float shoulders = l.female ? 0.19f : 0.22f;
    const float chestW = l.female ? 0.36f : 0.42f;
    ws::GameObject& hips =
        limb(s, root, "hips", {0.f, 0.95f, 0.f},
             {ws::ellipsoid({l.female ? 0.36f : 0.34f, 0.24f, 0.22f}, {0.f, -0.02f, 0.f}, l.skirt ? l.top : l.bottom),
              ws::box({chestW - 0.04f, 0.05f, 0.23f}, {0.f, 0.08f, 0.f}, l.bottom)});
    // A skirt sets the hips' shapes anew; the limb object and its joint stay the same, so whatever
    // hangs from the hips is unaffected.
    if (l.skirt)
        hips.getComponent<ws::MeshRenderer>()->setShapes(
            {ws::cone(0.5f, 0.45f, {0.f, -0.14f, 0.f}, l.bottom, {180.f, 0.f, 0.f}),
             ws::box({0.32f, 0.06f, 0.22f}, {0.f, 0.06f, 0.f}, l.bottom)});
    // Offsets add up along the chain: the spine's joint is at 0.95 + 0.1 = 1.05 m and the head's
    // at 1.05 + 0.57 = 1.62 m above the root.
    ws::GameObject& spine = limb(s, hips, "spine", {0.f, 0.1f, 0.f},
                                 {ws::ellipsoid({chestW, 0.58f, 0.24f}, {0.f, 0.27f, 0.f}, l.top),
                                  ws::cylinder(0.12f, 0.1f, {0.f, 0.54f, 0.f}, l.skin)});
    std::vector<Shape> head = {ws::ellipsoid({0.2f, 0.25f, 0.22f}, {0.f, 0.13f, 0.01f}, l.skin),
                               ws::box({0.05f, 0.05f, 0.04f}, {0.f, 0.12f, 0.12f}, l.skin),    // nose
                               ws::box({0.14f, 0.02f, 0.02f}, {0.f, 0.17f, 0.105f}, l.hair)};  // brows
    if (l.longHair) {
        head.push_back(ws::ellipsoid({0.23f, 0.16f, 0.25f}, {0.f, 0.19f, -0.01f}, l.hair));
        head.push_back(ws::ellipsoid({0.22f, 0.3f, 0.12f}, {0.f, 0.06f, -0.09f}, l.hair));
    } else {
        head.push_back(ws::ellipsoid({0.215f, 0.12f, 0.235f}, {0.f, 0.2f, -0.01f}, l.hair));
        // Only short-haired men get this extra block at the back of the head.
        if (!l.female) head.push_back(ws::box({0.2f, 0.1f, 0.06f}, {0.f, 0.16f, -0.1f}, l.hair));
    }
    limb(s, spine, "head", {0.f, 0.57f, 0.f}, std::move(head));
    const Vec4 upper = l.sleeves ? l.top : l.skin;
    // One pass builds the arm and the leg of a side, first the left at negative x, then the right.
    for (float x : {-1.f, 1.f}) {
        const bool left = x < 0.f;
        ws::GameObject& arm =
            limb(s, spine, left ? "arm_l" : "arm_r", {x * shoulders, 0.5f, 0.f},
                 {ws::sphere(0.13f, {0.f, 0.f, 0.f}, l.top), ws::capsule(0.1f, 0.3f, {0.f, -0.15f, 0.f}, upper)});
        // A man's sleeves reach the wrist, a woman's end at the elbow, so her forearm is skin even
        // when the upper arm is covered.
        limb(s, arm, left ? "forearm_l" : "forearm_r", {0.f, -0.3f, 0.f},
             {ws::capsule(0.085f, 0.28f, {0.f, -0.13f, 0.f}, l.sleeves && !l.female ? l.top : l.skin),
              ws::ellipsoid({0.08f, 0.11f, 0.05f}, {0.f, -0.3f, 0.f}, l.skin)});
        const Vec4 leg = l.skirt ? l.skin : l.bottom;
        ws::GameObject& thigh = limb(s, hips, left ? "thigh_l" : "thigh_r", {x * 0.09f, -0.05f, 0.f},
                                     {ws::capsule(l.female ? 0.13f : 0.14f, 0.44f, {0.f, -0.2f, 0.f}, leg)});
        // The shoe's middle ends up at 0.95 - 0.05 - 0.42 - 0.44 = 0.04 m, which puts the feet on
        // the root's origin. A change to any of these lengths has to be made up in another, or the
        // figure floats or sinks.
        limb(s, thigh, left ? "shin_l" : "shin_r", {0.f, -0.42f, 0.f},
             {ws::capsule(0.11f, 0.42f, {0.f, -0.2f, 0.f}, leg),
              ws::box({0.1f, 0.07f, 0.24f}, {0.f, -0.44f, 0.04f}, l.shoes)});
    }
}

// Built on the first call and then shared by all civilians, hence const: a change to it would
// reach everyone.
std::shared_ptr<const ws::AnimatorController> controller() {
    static const std::shared_ptr<const ws::AnimatorController> shared = [] {
        const CivilianClips& c = civilianClips();
        auto ac = std::make_shared<ws::AnimatorController>("Civilian Controller");
        ac->addBool("Run");
        ac->addBool("Help");
        const int base = ac->addLayer("Base Layer");
        ac->addState(base, ws::AnimatorState::single("Walk", c.walk));
        ac->addState(base, ws::AnimatorState::single("Run", c.flee));
        ac->addState(base, ws::AnimatorState::single("Help", c.help));
        ac->addState(base, ws::AnimatorState::single("Idle", c.idle));
        // Each transition waits on a single flag and blends with the same duration; its target is
        // found by state name, so the names here must match those of the states above.
        auto when = [](const char* to, ws::AnimatorCondition cond) {
            ws::AnimatorTransition t;
            t.to = to;
            t.conditions = {cond};
            t.duration = 0.2f;
            return t;
        };
        ac->addTransition(base, "Walk", when("Run", ws::AnimatorCondition::isTrue("Run")));
        ac->addTransition(base, "Run", when("Walk", ws::AnimatorCondition::isFalse("Run")));
        // Content may stop a civilian to wave ("Help") and send it on again.
        ac->addTransition(base, "Walk", when("Help", ws::AnimatorCondition::isTrue("Help")));
        // Help is left in two ways, by its own flag falling or by Run rising. If Help is still set
        // when Run falls, the civilian goes from Run to Walk and then back to Help, as Run has no
        // direct way there.
        ac->addTransition(base, "Help", when("Walk", ws::AnimatorCondition::isFalse("Help")));
        ac->addTransition(base, "Help", when("Run", ws::AnimatorCondition::isTrue("Run")));
        return std::shared_ptr<const ws::AnimatorController>(std::move(ac));
    }();
    return shared;
}

/// The ragdoll over the figure's limbs (the street dummy's proportions).
void dressLimp(ws::GameObject& body) {
    // A row of the bone table. `parent` is the index of an earlier row, or -1 for the root, and
    // `share` is the bone's part of the total mass.
    struct Bone {
        const char* name;
        int parent;
        ws::JointType joint;
        Vec3 size;  // capsule: diameter, length (down the limb: -Y)
        float share;
    };
    // The order is part of the data: forearm_l names parent 3, which is arm_l, and shin_r names 9,
    // thigh_r. A row put in the middle shifts the parent numbers of those after it.
    const Bone bones[] = {{"hips", -1, ws::JointType::ConeTwist, {0.32f, 0.28f, 0.f}, 3.f},
                          {"spine", 0, ws::JointType::ConeTwist, {0.34f, 0.55f, 0.f}, 3.f},
                          {"head", 1, ws::JointType::ConeTwist, {0.22f, 0.26f, 0.f}, 1.f},
                          {"arm_l", 1, ws::JointType::ConeTwist, {0.11f, 0.3f, 0.f}, 0.6f},
                          {"forearm_l", 3, ws::JointType::Hinge, {0.09f, 0.3f, 0.f}, 0.5f},
                          {"arm_r", 1, ws::JointType::ConeTwist, {0.11f, 0.3f, 0.f}, 0.6f},
                          {"forearm_r", 5, ws::JointType::Hinge, {0.09f, 0.3f, 0.f}, 0.5f},
                          {"thigh_l", 0, ws::JointType::ConeTwist, {0.15f, 0.42f, 0.f}, 1.2f},
                          {"shin_l", 7, ws::JointType::Hinge, {0.12f, 0.42f, 0.f}, 0.9f},
                          {"thigh_r", 0, ws::JointType::ConeTwist, {0.15f, 0.42f, 0.f}, 1.2f},
                          {"shin_r", 9, ws::JointType::Hinge, {0.12f, 0.42f, 0.f}, 0.9f}};
    auto& ragdoll = body.addComponent<ws::Ragdoll>();
    ragdoll.totalMass = 65.f;
    ragdoll.kinematicWhileAnimated = false;
    // Gives null for a name that is not below the body, and the bone is then added without a part.
    // The figure must therefore be built before this runs, with its limb names unchanged.
    auto find = [&](const char* name) -> ws::GameObject* {
        ws::Transform* t = body.transform().findDescendant(name);
        return t != nullptr ? &t->gameObject() : nullptr;
    };
    for (const Bone& b : bones) {
        ws::RagdollBone bone;
        bone.part = ws::Ref<ws::GameObject>(find(b.name));
        bone.parent = b.parent;
        bone.size = b.size;
        // The spine and head rise from their joints while the other limbs hang, so the capsule's
        // middle lies half a length up or down: +0.275 for the spine, -0.15 for an arm.
        const bool upwards = std::string(b.name) == "spine" || std::string(b.name) == "head";
        bone.center = {0.f, (upwards ? 0.5f : -0.5f) * b.size.y, 0.f};
        bone.massShare = b.share;
        bone.joint = b.joint;
        // Matches both shins by prefix. The forearms are hinges too but keep the default limits of
        // RagdollBone.
        if (std::string(b.name).rfind("shin", 0) == 0) {  // knees fold backwards
            bone.low = 0.f;
            bone.high = 120.f;
        }
        ragdoll.bones.push_back(bone);
    }
    body.addComponent<StairDismount>().spineobj = ws::Ref<ws::GameObject>(find("spine"));
}
}  // namespace

// Puts the walking civilian together, then a separate limp template that NavMeshMovement refers
// to. The root's origin is at the feet, so `at` is a point on the ground.
ws::GameObject& makeCivilian(ws::Scene& scene, bool female, int look, const Vec3& at) {
    const Look l = lookOf(female, look);
    const std::string who = female ? "Woman " : "Man ";
    // The name carries the number as given, not wrapped: look 9 is called "Man 9" but dressed as
    // look 1.
    ws::GameObject& root = scene.createObject(who + std::to_string(look));
    root.setTag(female ? "Female" : "Male");
    root.transform().setPosition(at);
    buildFigure(scene, root, l);

    auto& body = root.addComponent<ws::Rigidbody>();
    // Kinematic, so forces and gravity do not move the walker and cannot pull against its agent.
    body.isKinematic = true;
    auto& capsule = root.addComponent<ws::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    // Half the height, which rests the capsule's lower end on the root's origin.
    capsule.center = {0.f, 0.9f, 0.f};
    auto& agent = root.addComponent<ws::NavMeshAgent>();
    agent.setSpeed(3.f);
    agent.setRadius(0.35f);
    agent.setHeight(1.8f);
    agent.setAcceleration(12.f);
    agent.setAngularSpeed(360.f);
    auto& anim = root.addComponent<ws::AnimationController>();
    anim.controller = controller();

    // Has its own limbs from the same Look, but none of the walker's agent, capsule or animation.
    ws::GameObject& limp = scene.createTemplate(who + std::to_string(look) + " Ragdoll");
    buildFigure(scene, limp, l);
    dressLimp(limp);

    auto& walker = root.addComponent<NavMeshMovement>();
    // A 4 m beast is noticed as it comes within a street's width (14 m kerb to kerb, plus
    // its reach); the call for help comes again every few seconds.
    walker.LookRadius = 15.f;
    walker.AIsoundDelay = 3.f;
    walker.PedsRagdoll = ws::Ref<ws::GameObject>(&limp);
    return root;
}

// The route and marker are objects of their own, not children of the civilian, so they stay put as
// it walks. Each call makes a new pair and points the walker at it, leaving an earlier pair in the
// scene.
ws::GameObject& giveRoute(ws::Scene& scene, ws::GameObject& civilian, const std::vector<Vec3>& points) {
    ws::GameObject& route = scene.createObject(civilian.name() + " Route");
    int i = 0;
    for (const Vec3& p : points) scene.createObject("Point " + std::to_string(i++), &route).transform().setPosition(p);
    ws::GameObject& marker = scene.createObject(civilian.name() + " Marker");
    // With no points the marker stands where the civilian does, and the route has no children.
    marker.transform().setPosition(points.empty() ? civilian.transform().position() : points.front());
    // A civilian without NavMeshMovement still gets both objects, but nothing refers to them.
    if (auto* walker = civilian.getComponent<NavMeshMovement>()) {
        walker->MovingPoints = ws::Ref<ws::GameObject>(&route);
        walker->Referencmovingpoint = ws::Ref<ws::GameObject>(&marker);
    }
    return route;
}

}  // namespace civilians
