/*
 * Builds a jointed figure under one root object, together with the component that plays its
 * animation. The constructor makes the root's body, capsule and ragdoll, adds the parts from the
 * hips outwards, sets the joint limits and last records the rest pose. The enum, the parts list,
 * the ragdoll's bones and the recorded poses all share one index per part, so the add calls must
 * keep the order of the enum.
 */
#pragma once
// A small dummy of boxes for ragdoll tests: hips, spine, head, two arms, two legs of two
// parts each, every part's origin at its joint.
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/scene/Ragdoll.h"

/// Stands in for the animation: while enabled it puts every part back to its rest pose
/// each frame, as a pose of an idle clip would.
class HoldPose : public ws::Component {
    WS_COMPONENT(HoldPose)
  public:
    std::vector<ws::Ref<ws::GameObject>> parts;
    std::vector<ws::Vec3> positions;
    std::vector<ws::Quat> rotations;
    int frames = 0;
    // Records local poses, so the root may move or turn and the parts still go with it. Call it
    // again whenever parts changes: update runs over the size of parts and indexes both recorded
    // lists with it.
    void remember() {
        positions.clear();
        rotations.clear();
        for (auto& p : parts) {
            positions.push_back(p->transform().localPosition());
            rotations.push_back(p->transform().localRotation());
        }
    }
    void update() override {
        ++frames;
        for (size_t i = 0; i < parts.size(); ++i) {
            parts[i]->transform().setLocalPosition(positions[i]);
            parts[i]->transform().setLocalRotation(rotations[i]);
        }
    }
};

struct RagdollDummy {
    ws::GameObject* root = nullptr;
    ws::Rigidbody* body = nullptr;
    ws::CapsuleCollider* capsule = nullptr;
    ws::Ragdoll* ragdoll = nullptr;
    HoldPose* pose = nullptr;
    std::vector<ws::GameObject*> parts;

    enum Bone { Hips, Spine, Head, ThighL, ShinL, ThighR, ShinR, ArmL, ArmR };

    RagdollDummy(PhysicsScene& s, const ws::Vec3& at, bool kinematicRoot) {
        root = &s.scene->createObject("Dummy");
        root->transform().setPosition(at);
        body = &root->addComponent<ws::Rigidbody>();
        body->isKinematic = kinematicRoot;
        body->mass = 70.f;
        body->constraints = ws::FreezeRotation;
        capsule = &root->addComponent<ws::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        // Half the height of 1.8, so the capsule's bottom is at the root's origin and the root's y
        // is the height of the feet.
        capsule->center = {0, 0.9f, 0};
        ragdoll = &root->addComponent<ws::Ragdoll>();
        ragdoll->totalMass = 70.f;
        using ws::JointType;
        using ws::RagdollShape;
        add(s, "Hips", -1, {0, 1.02f, 0}, RagdollShape::Box, {0.35f, 0.2f, 0.22f}, {0, 0, 0}, 3.f);
        add(s, "Spine", Hips, {0, 0.1f, 0}, RagdollShape::Box, {0.36f, 0.45f, 0.22f}, {0, 0.225f, 0}, 4.f);
        add(s, "Head", Spine, {0, 0.45f, 0}, RagdollShape::Box, {0.2f, 0.24f, 0.22f}, {0, 0.14f, 0}, 1.f);
        add(s, "ThighL", Hips, {-0.1f, -0.1f, 0}, RagdollShape::Capsule, {0.15f, 0.45f, 0}, {0, -0.225f, 0}, 1.5f);
        add(s, "ShinL", ThighL, {0, -0.45f, 0}, RagdollShape::Capsule, {0.12f, 0.44f, 0}, {0, -0.22f, 0}, 1.f);
        add(s, "ThighR", Hips, {0.1f, -0.1f, 0}, RagdollShape::Capsule, {0.15f, 0.45f, 0}, {0, -0.225f, 0}, 1.5f);
        add(s, "ShinR", ThighR, {0, -0.45f, 0}, RagdollShape::Capsule, {0.12f, 0.44f, 0}, {0, -0.22f, 0}, 1.f);
        add(s, "ArmL", Spine, {-0.26f, 0.42f, 0}, RagdollShape::Capsule, {0.1f, 0.55f, 0}, {0, -0.275f, 0}, 0.7f);
        add(s, "ArmR", Spine, {0.26f, 0.42f, 0}, RagdollShape::Capsule, {0.1f, 0.55f, 0}, {0, -0.275f, 0}, 0.7f);
        auto& b = ragdoll->bones;
        b[Spine].swingY = b[Spine].swingZ = 30.f;
        b[Head].swingY = b[Head].swingZ = 40.f;
        b[ThighL].swingY = b[ThighR].swingY = 30.f;
        b[ThighL].swingZ = b[ThighR].swingZ = 70.f;
        for (int knee : {ShinL, ShinR}) {
            b[size_t(knee)].joint = JointType::Hinge;
            b[size_t(knee)].low = 0.f;  // knees bend backwards only
            b[size_t(knee)].high = 110.f;
        }
        b[ArmL].swingY = b[ArmL].swingZ = b[ArmR].swingY = b[ArmR].swingZ = 80.f;
        pose = &root->addComponent<HoldPose>();
        for (ws::GameObject* p : parts) pose->parts.push_back(p);
        // Comes after every part is in place, because it records the local poses as they are at
        // this moment.
        pose->remember();
        // The pose has to stop while the figure is limp, or it would put the parts back to rest
        // each frame.
        ragdoll->disableOnTakeOver = {ws::Ref<ws::Component>(pose), ws::Ref<ws::Component>(capsule),
                                      ws::Ref<ws::Component>(body)};
    }

    // A parent must be added before its children, since its index is looked up in parts here; a
    // negative parent hangs the part directly under the root. Part and bone are appended together,
    // which keeps both lists in step.
    void add(PhysicsScene& s, const char* name, int parent, const ws::Vec3& local, ws::RagdollShape shape,
             const ws::Vec3& size, const ws::Vec3& center, float share) {
        ws::GameObject& part = s.scene->createObject(name, parent < 0 ? root : parts[size_t(parent)]);
        part.transform().setLocalPosition(local);
        part.setLayer(8);
        parts.push_back(&part);
        ws::RagdollBone bone;
        bone.part = ws::Ref<ws::GameObject>(&part);
        bone.parent = parent;
        bone.shape = shape;
        bone.size = size;
        bone.center = center;
        bone.massShare = share;
        ragdoll->bones.push_back(bone);
    }

    /// Where bone i's body should be for its part's pose now.
    ws::Vec3 centreOf(size_t i) const {
        const ws::Transform& t = parts[i]->transform();
        // The bone's centre is given in the part's own space, so it is turned with the part before
        // it is added. With the root at the origin and nothing turned, the spine's joint is at y
        // 1.02 + 0.1 = 1.12 and its body's centre at 1.345.
        return t.position() + t.rotation() * ragdoll->bones[i].center;
    }
};
