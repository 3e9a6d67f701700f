#pragma once
#include <deque>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/JointDesc.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/scene/PhysicsSystem.h"

namespace ws {

class GameObject;

/// The shape of one limb's body.
enum class RagdollShape : uint8_t {
    /// Along the part's local Y: `size.x` across (the diameter), `size.y` long, caps included.
    Capsule,
    /// `size` is the full box along the part's local axes.
    Box,
};

/// One limb of a ragdoll: a part of the model (a scene object under the ragdoll's object)
/// that becomes a body of its own when the ragdoll takes over.
struct RagdollBone {
    /// The limb part. Its origin is where it joins its parent bone (hip, shoulder, knee).
    Ref<GameObject> part;
    /// Index of the parent bone in Ragdoll::bones, or -1 for the root (the hips). A parent
    /// is listed before its children.
    int parent = -1;
    RagdollShape shape = RagdollShape::Capsule;
    /// Size in the part's local space, metres before the part's scale (see RagdollShape).
    Vec3 size{0.2f, 0.5f, 0.2f};
    /// Centre of the body in the part's local space (before scale): the centre of mass.
    Vec3 center{0.f};
    /// Share of Ragdoll::totalMass (any positive number: shares are summed).
    float massShare = 1.f;
    /// The joint to the parent bone, at this part's origin; its limits are measured from
    /// the pose the model has when the ragdoll starts (its rest pose).
    JointType joint = JointType::ConeTwist;
    /// Cone-twist: the axis it twists about, in the part's local space; zero means from
    /// the joint towards `center` (along the limb).
    Vec3 twistAxis{0.f};
    /// Cone-twist limits, degrees: swing about the two axes across the limb, twist about it.
    float swingY = 40.f;
    float swingZ = 40.f;
    float twist = 20.f;
    /// Hinge: the axis it turns about, in the part's local space (a knee turns about X).
    Vec3 hingeAxis{1.f, 0.f, 0.f};
    /// Hinge limits, degrees from the rest pose, right-handed about `hingeAxis`. On a model
    /// facing +Z with its limbs hanging down (-Y) and the axis X: an elbow bends forwards
    /// with negative turns (the default range), a knee backwards with positive ones (about
    /// 0 to 120).
    float low = -90.f;
    float high = 0.f;
};

/// Turns a character from animation into a limp body and back. While animation rules,
/// each bone is a kinematic body following its animated part (or no body at all, see
/// `kinematicWhileAnimated`), and its recent poses are kept. takeOver() makes every bone a
/// dynamic body where its part is now, moving as the part moved over the last steps
/// (linear and angular), joined to its parent by its joint; from then on the bodies place
/// the parts after every physics step, parents before children. giveBack() hands the
/// parts back to the animation.
///
/// Bones never touch the bones they are joined to, nor the bodies of the colliders on the
/// ragdoll's object, its parents and its children (the character's own capsule and hit
/// zones). Each bone's body is on its part's layer.
class Ragdoll : public Component, public PhysicsStepFollower {
    WS_COMPONENT(Ragdoll)
    WS_OPERATIONS
  public:
    Ragdoll() = default;
    Ragdoll(const Ragdoll& o)
        : Component(o),
          bones(o.bones),
          totalMass(o.totalMass),
          disableOnTakeOver(o.disableOnTakeOver),
          kinematicWhileAnimated(o.kinematicWhileAnimated),
          drag(o.drag),
          angularDrag(o.angularDrag) {}

    /// The limbs, parents before children.
    std::vector<RagdollBone> bones;
    /// Kilograms shared by the bones by their mass shares.
    float totalMass = 70.f;
    /// Switched off by takeOver and on again by giveBack: whatever drives the character
    /// while it stands (its animation controller, capsule, controller components).
    std::vector<Ref<Component>> disableOnTakeOver;
    /// True: while animated, the bones are kinematic bodies following the parts (blows and
    /// shots meet the limbs). False: they have no bodies until takeOver.
    bool kinematicWhileAnimated = true;
    /// Damping of the limp bodies (per second, see BodyDesc).
    float drag = 0.05f;
    float angularDrag = 0.5f;

    /// Goes limp: see the class comment. Nothing happens when already limp.
    void takeOver();
    /// Goes limp and gives the bone nearest `point` an impulse there (N·s), for knock-downs.
    void takeOver(const Vec3& impulse, const Vec3& point);
    /// Back to animation: the bones are kinematic again (or lose their bodies) and what
    /// takeOver switched off is switched on again.
    void giveBack();
    bool isLimp() const { return limp_; }

    /// The body of bone `i` (null before the ragdoll joined the physics world, or while
    /// animated without kinematic bodies).
    BodyId boneBody(size_t i) const;
    /// The limb part whose body is `body`, or nullptr (what a shot that hit a limb meets).
    GameObject* partOfBody(BodyId body) const;
    /// The ragdoll that owns `body`, read from a hit's user data; nullptr for others.
    static Ragdoll* ownerOf(uint64_t userData);

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void fixedUpdate() override;
    void afterPhysicsStep() override;

  private:
    /// A pose of a bone's body (its centre of mass) at a physics step.
    struct Sample {
        double time = 0;
        Vec3 position{0.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
    };
    /// What a bone has at run time; not copied with the component.
    struct Live {
        BodyId body;
        JointId joint;
        Vec3 offset{0.f};  // centre of mass from the part's origin, in the part's axes (scaled)
        JointFrame parentFrame;
        JointFrame ownFrame;
        std::deque<Sample> samples;
    };
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        std::vector<Live> live;
        std::vector<bool> wasEnabled;
        uint32_t epoch = 0;
        bool restKnown = false;
    };

    PhysicsWorld* world();
    bool prepare();
    void learnRestPose();
    void createBodies(BodyType type);
    void destroyBodies();
    void keepApartFromCharacter();
    void followParts(bool teleport);
    void sample();
    void velocityOf(const Live& bone, Vec3& linear, Vec3& angular) const;
    Vec3 bodyPosition(size_t i) const;
    Quat bodyRotation(size_t i) const;

    bool limp_ = false;
    Runtime rt_;
};

}  // namespace ws
