// The kinds of animal: proportions, colours and the features that tell them apart.
#include "content/AnimalLook.h"
#include "platform/graphics/MeshRenderer.h"

namespace {
using ws::Vec3;
using ws::Vec4;

ws::GameObject* partOf(ws::GameObject& root, const char* name) {
    for (ws::Transform* c : root.transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (ws::GameObject* g = partOf(c->gameObject(), name)) return g;
    }
    return nullptr;
}

void add(ws::GameObject& root, const char* part, const ws::Shape& s) {
    if (ws::GameObject* p = partOf(root, part))
        if (auto* r = p->getComponent<ws::MeshRenderer>()) r->addShape(s);
}

const Vec4 kIvory{0.95f, 0.92f, 0.82f, 1.f};
const Vec4 kBlack{0.08f, 0.07f, 0.07f, 1.f};

AnimalLook deer() {
    AnimalLook l;
    l.hipHeight = 0.95f;
    l.body = {0.42f, 0.5f, 1.25f};
    l.neckLength = 0.6f;
    l.neckRise = 50.f;
    l.head = {0.2f, 0.22f, 0.42f};
    l.legThickness = 0.08f;
    l.tailLength = 0.15f;
    l.coat = {0.62f, 0.4f, 0.22f, 1.f};
    l.belly = {0.9f, 0.82f, 0.68f, 1.f};
    l.walkSpeed = 1.6f;
    l.runSpeed = 8.f;
    const Vec4 coat = l.coat;
    l.extras = [coat](ws::GameObject& root) {
        const Vec4 antler{0.85f, 0.78f, 0.6f, 1.f};
        for (float side : {-1.f, 1.f}) {
            add(root, "head", ws::cylinder(0.04f, 0.45f, {side * 0.1f, 0.3f, 0.f}, antler, {0, 0, side * -25.f}));
            add(root, "head", ws::cylinder(0.03f, 0.25f, {side * 0.2f, 0.45f, 0.08f}, antler, {30, 0, side * -50.f}));
            add(root, "head", ws::cylinder(0.03f, 0.22f, {side * 0.14f, 0.5f, -0.05f}, antler, {-25, 0, side * -10.f}));
            add(root, "head",
                ws::ellipsoid({0.07f, 0.16f, 0.04f}, {side * 0.12f, 0.13f, -0.06f}, coat, {0, 0, side * -40.f}));
        }
        add(root, "tail", ws::sphere(0.13f, {0, 0, -0.1f}, {0.97f, 0.97f, 0.95f, 1.f}));
    };
    return l;
}

AnimalLook wolf() {
    AnimalLook l;
    l.hipHeight = 0.7f;
    l.body = {0.38f, 0.42f, 1.1f};
    l.neckLength = 0.35f;
    l.neckRise = 25.f;
    l.head = {0.24f, 0.24f, 0.42f};
    l.legThickness = 0.09f;
    l.tailLength = 0.5f;
    l.coat = {0.5f, 0.5f, 0.52f, 1.f};
    l.belly = {0.78f, 0.77f, 0.74f, 1.f};
    l.walkSpeed = 1.6f;
    l.runSpeed = 9.f;
    const Vec4 coat = l.coat;
    l.extras = [coat](ws::GameObject& root) {
        for (float side : {-1.f, 1.f}) add(root, "head", ws::cone(0.1f, 0.16f, {side * 0.08f, 0.17f, -0.02f}, coat));
        add(root, "head", ws::box({0.12f, 0.1f, 0.2f}, {0, -0.03f, 0.28f}, coat));
        add(root, "head", ws::sphere(0.05f, {0, -0.02f, 0.39f}, kBlack));
        add(root, "tail", ws::ellipsoid({0.14f, 0.14f, 0.5f}, {0, 0, -0.25f}, coat));
    };
    return l;
}

AnimalLook bear() {
    AnimalLook l;
    l.hipHeight = 0.75f;
    l.body = {0.9f, 0.85f, 1.7f};
    l.neckLength = 0.3f;
    l.neckRise = 5.f;
    l.head = {0.45f, 0.42f, 0.5f};
    l.legThickness = 0.26f;
    l.tailLength = 0.1f;
    l.coat = {0.36f, 0.24f, 0.14f, 1.f};
    l.belly = {0.3f, 0.2f, 0.12f, 1.f};
    l.walkSpeed = 1.3f;
    l.runSpeed = 7.f;
    l.agentRadius = 0.8f;
    const Vec4 coat = l.coat;
    l.extras = [coat](ws::GameObject& root) {
        for (float side : {-1.f, 1.f}) add(root, "head", ws::sphere(0.15f, {side * 0.17f, 0.2f, -0.05f}, coat));
        add(root, "head", ws::ellipsoid({0.22f, 0.18f, 0.22f}, {0, -0.06f, 0.3f}, {0.55f, 0.42f, 0.3f, 1.f}));
        add(root, "head", ws::sphere(0.07f, {0, -0.02f, 0.42f}, kBlack));
        add(root, "body", ws::ellipsoid({0.8f, 0.55f, 0.7f}, {0, 0.28f, 0.45f}, coat));  // shoulder hump
    };
    return l;
}

AnimalLook boar() {
    AnimalLook l;
    l.hipHeight = 0.45f;
    l.body = {0.5f, 0.55f, 1.1f};
    l.neckLength = 0.2f;
    l.neckRise = 0.f;
    l.head = {0.32f, 0.34f, 0.45f};
    l.legThickness = 0.1f;
    l.tailLength = 0.18f;
    l.coat = {0.3f, 0.24f, 0.2f, 1.f};
    l.belly = {0.26f, 0.2f, 0.17f, 1.f};
    l.walkSpeed = 1.2f;
    l.runSpeed = 7.f;
    const Vec4 dark = l.dark;
    l.extras = [dark](ws::GameObject& root) {
        add(root, "head", ws::cylinder(0.16f, 0.06f, {0, -0.05f, 0.25f}, {0.75f, 0.55f, 0.5f, 1.f}, {90, 0, 0}));
        for (float side : {-1.f, 1.f}) {
            add(root, "head", ws::cone(0.05f, 0.18f, {side * 0.1f, -0.02f, 0.2f}, kIvory, {-30, 0, side * 20.f}));
            add(root, "head", ws::cone(0.1f, 0.12f, {side * 0.1f, 0.2f, -0.1f}, dark, {-20, 0, 0}));
        }
        add(root, "body", ws::box({0.08f, 0.12f, 0.9f}, {0, 0.3f, 0.05f}, dark));  // bristly ridge
    };
    return l;
}

AnimalLook lion() {
    AnimalLook l;
    l.hipHeight = 0.85f;
    l.body = {0.55f, 0.6f, 1.5f};
    l.neckLength = 0.35f;
    l.neckRise = 30.f;
    l.head = {0.38f, 0.38f, 0.45f};
    l.legThickness = 0.15f;
    l.tailLength = 0.8f;
    l.coat = {0.82f, 0.64f, 0.36f, 1.f};
    l.belly = {0.9f, 0.78f, 0.56f, 1.f};
    l.walkSpeed = 1.5f;
    l.runSpeed = 10.f;
    l.agentRadius = 0.6f;
    l.extras = [](ws::GameObject& root) {
        const Vec4 mane{0.55f, 0.3f, 0.12f, 1.f};
        add(root, "head", ws::sphere(0.72f, {0, 0.02f, -0.08f}, mane));
        add(root, "neck", ws::ellipsoid({0.6f, 0.6f, 0.5f}, {0, 0.1f, 0.1f}, mane));
        add(root, "head", ws::sphere(0.07f, {0, 0.0f, 0.29f}, kBlack));
        add(root, "tail", ws::sphere(0.15f, {0, -0.1f, -0.8f}, mane));
    };
    return l;
}

AnimalLook elephant() {
    AnimalLook l;
    l.hipHeight = 1.6f;
    l.body = {1.5f, 1.6f, 2.8f};
    l.neckLength = 0.35f;
    l.neckRise = 10.f;
    l.head = {0.9f, 0.95f, 0.8f};
    l.legThickness = 0.48f;
    l.tailLength = 0.6f;
    l.coat = {0.52f, 0.5f, 0.5f, 1.f};
    l.belly = {0.46f, 0.44f, 0.44f, 1.f};
    l.walkSpeed = 1.4f;
    l.runSpeed = 6.f;
    l.agentRadius = 1.5f;
    const Vec4 coat = l.coat;
    l.extras = [coat](ws::GameObject& root) {
        add(root, "head", ws::cylinder(0.26f, 0.7f, {0, -0.55f, 0.45f}, coat, {10, 0, 0}));  // trunk
        add(root, "head", ws::cylinder(0.18f, 0.5f, {0, -1.1f, 0.55f}, coat, {-15, 0, 0}));
        for (float side : {-1.f, 1.f}) {
            add(root, "head", ws::box({0.08f, 0.9f, 0.7f}, {side * 0.55f, 0.f, -0.2f}, coat, {0, side * 25.f, 0}));
            add(root, "head", ws::cone(0.12f, 0.7f, {side * 0.25f, -0.55f, 0.55f}, kIvory, {-110, 0, 0}));
        }
    };
    return l;
}

AnimalLook dog() {
    AnimalLook l;
    l.hipHeight = 0.5f;
    l.body = {0.3f, 0.34f, 0.75f};
    l.neckLength = 0.25f;
    l.neckRise = 40.f;
    l.head = {0.22f, 0.22f, 0.32f};
    l.legThickness = 0.08f;
    l.tailLength = 0.3f;
    l.coat = {0.45f, 0.3f, 0.16f, 1.f};
    l.belly = {0.15f, 0.12f, 0.1f, 1.f};
    l.walkSpeed = 1.4f;
    l.runSpeed = 8.f;
    l.agentRadius = 0.4f;
    const Vec4 belly = l.belly;
    l.extras = [belly](ws::GameObject& root) {
        for (float side : {-1.f, 1.f})
            add(root, "head", ws::box({0.05f, 0.16f, 0.1f}, {side * 0.12f, 0.02f, -0.04f}, belly, {0, 0, side * 15.f}));
        add(root, "head", ws::sphere(0.05f, {0, 0, 0.2f}, kBlack));
        add(root, "tail", ws::capsule(0.06f, 0.3f, {0, 0.12f, -0.08f}, belly, {-40, 0, 0}));
    };
    return l;
}

AnimalLook gorilla() {
    AnimalLook l;
    l.plan = BodyPlan::Biped;
    l.hipHeight = 0.6f;
    l.body = {0.85f, 0.9f, 0.6f};
    l.head = {0.38f, 0.4f, 0.38f};
    l.legThickness = 0.24f;
    l.armLength = 1.0f;
    l.coat = {0.14f, 0.14f, 0.16f, 1.f};
    l.belly = {0.3f, 0.3f, 0.32f, 1.f};
    l.walkSpeed = 1.2f;
    l.runSpeed = 7.f;
    l.agentRadius = 0.7f;
    l.extras = [](ws::GameObject& root) {
        add(root, "body",
            ws::ellipsoid({0.75f, 0.55f, 0.4f}, {0, 0.6f, -0.12f}, {0.6f, 0.6f, 0.62f, 1.f}));  // silver back
        add(root, "head", ws::ellipsoid({0.26f, 0.22f, 0.12f}, {0, -0.02f, 0.16f}, {0.28f, 0.25f, 0.25f, 1.f}));
        add(root, "head", ws::box({0.3f, 0.06f, 0.06f}, {0, 0.08f, 0.18f}, kBlack));  // brow
    };
    return l;
}

AnimalLook dinosaur() {
    AnimalLook l;
    l.plan = BodyPlan::Biped;
    l.hipHeight = 2.f;
    l.body = {1.2f, 1.4f, 2.6f};
    l.head = {0.8f, 0.8f, 1.4f};
    l.legThickness = 0.55f;
    l.armLength = 0.6f;
    l.tailLength = 3.f;
    l.upright = false;
    l.coat = {0.34f, 0.5f, 0.24f, 1.f};
    l.belly = {0.7f, 0.72f, 0.5f, 1.f};
    l.walkSpeed = 2.f;
    l.runSpeed = 8.f;
    l.agentRadius = 1.6f;
    l.extras = [](ws::GameObject& root) {
        for (float x = -0.3f; x <= 0.31f; x += 0.15f)
            add(root, "head", ws::cone(0.07f, 0.14f, {x, -0.22f, 0.55f}, kIvory, {180, 0, 0}));
        add(root, "head", ws::sphere(0.12f, {0.32f, 0.2f, 0.3f}, {0.9f, 0.75f, 0.1f, 1.f}));
        add(root, "head", ws::sphere(0.12f, {-0.32f, 0.2f, 0.3f}, {0.9f, 0.75f, 0.1f, 1.f}));
    };
    return l;
}

}  // namespace

AnimalLook AnimalLook::of(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Deer:
            return deer();
        case AnimalKind::Wolf:
            return wolf();
        case AnimalKind::Bear:
            return bear();
        case AnimalKind::Boar:
            return boar();
        case AnimalKind::Lion:
            return lion();
        case AnimalKind::Elephant:
            return elephant();
        case AnimalKind::Gorilla:
            return gorilla();
        case AnimalKind::Dinosaur:
            return dinosaur();
        case AnimalKind::Dog:
            return dog();
    }
    return deer();
}
