#pragma once
// Small building blocks shared by the street's and the city's makers: placing a root, hanging a
// model under it, a blob shadow, and a repeatable dice so the same streets are built every time.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shape.h"

namespace city::parts {

inline ws::GameObject& placed(ws::Scene& s, const std::string& name, const ws::Vec3& at, float yaw,
                              ws::GameObject* parent = nullptr) {
    ws::GameObject& o = s.createObject(name, parent);
    o.transform().setPosition(at);
    o.transform().setEulerAngles({0.f, yaw, 0.f});
    return o;
}

inline ws::MeshRenderer& model(ws::Scene& s, ws::GameObject& parent, const std::string& name,
                               std::vector<ws::Shape> shapes, const ws::Vec3& at = ws::Vec3(0.f)) {
    ws::GameObject& o = s.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& r = o.addComponent<ws::MeshRenderer>();
    r.setShapes(std::move(shapes));
    return r;
}

inline ws::Shape segs(ws::Shape s, int n) {
    s.segments = n;
    return s;
}

/// A ramp whose high side is at -z.
inline ws::Shape wedge(const ws::Vec3& size, const ws::Vec3& at, const ws::Vec4& color,
                       const ws::Vec3& rotation = ws::Vec3(0.f)) {
    ws::Shape s = ws::box(size, at, color, rotation);
    s.kind = ws::ShapeKind::Wedge;
    return s;
}

/// A soft dark disc on the ground under a prop, so it sits on the street instead of floating.
inline ws::MeshRenderer& blobShadow(ws::Scene& s, ws::GameObject& parent, const ws::Vec3& size, int sides = 10) {
    ws::MeshRenderer& r =
        model(s, parent, "Shadow", {segs(ws::cylinder(1.f, 0.02f, {0.f, 0.03f, 0.f}, ws::Vec4(1.f)), sides)});
    r.gameObject().transform().setLocalScale({size.x, 1.f, size.z});
    r.material.name = "GroundShadow";
    r.material.color = {0.f, 0.f, 0.02f, 0.3f};
    r.material.transparent = true;
    r.castShadows = false;
    return r;
}

struct Dice {
    unsigned state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
    int pick(int n) { return std::min(n - 1, int(next() * float(n))); }
};

/// About ±4% in value, so neighbours of one colour do not read as one flat surface.
inline ws::Vec4 jitter(const ws::Vec4& c, Dice& d) {
    const float k = 0.96f + 0.08f * d.next();
    return {glm::min(ws::Vec3(c) * k, ws::Vec3(1.f)), c.a};
}

inline const ws::Vec4 kGlass{0.22f, 0.32f, 0.42f, 1.f};
inline const ws::Vec4 kConcrete{0.72f, 0.7f, 0.66f, 1.f};
inline const ws::Vec4 kSteel{0.26f, 0.3f, 0.32f, 1.f};
inline const ws::Vec4 kLamp{1.f, 0.96f, 0.78f, 1.f};
inline const ws::Vec4 kWood{0.55f, 0.36f, 0.2f, 1.f};

}  // namespace city::parts
