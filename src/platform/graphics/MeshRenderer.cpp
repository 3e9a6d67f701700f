#include "platform/graphics/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace ws {
namespace {

/// The world box of `local` under `m`: what Bounds::transformed gives, bit for bit (each
/// corner is m * (corner, 1), summed in the order glm sums it), with the products of the
/// matrix columns and the box's two values per axis worked out once instead of per corner.
/// Every moving part of every animal pays this each frame.
Bounds boxInWorld(const Bounds& local, const glm::mat4& m) {
    Bounds out;
    if (local.empty()) return out;
    const glm::vec4 xs[2] = {m[0] * local.min.x, m[0] * local.max.x};
    const glm::vec4 ys[2] = {m[1] * local.min.y, m[1] * local.max.y};
    const glm::vec4 zs[2] = {m[2] * local.min.z, m[2] * local.max.z};
    const glm::vec4 w = m[3] * 1.0f;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 p((xs[i & 1] + ys[(i >> 1) & 1]) + (zs[(i >> 2) & 1] + w));
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

}  // namespace

void MeshRenderer::setShapes(std::vector<Shape> shapes) {
    shapes_ = std::move(shapes);
    local_ = Bounds{};
    for (const Shape& s : shapes_) local_.add(s.localBounds());
    hash_ = hashShapes(shapes_);
    world_.version = 0;
    ++shapeChanges_;
}

void MeshRenderer::addShape(const Shape& s) {
    shapes_.push_back(s);
    local_.add(s.localBounds());
    hash_ = hashShapes(shapes_);
    world_.version = 0;
    ++shapeChanges_;
}

void MeshRenderer::refreshWorld() const {
    const Transform& t = transform();
    // Reading the matrix brings the transform up to date, so any later move bumps its
    // version past the one kept here.
    world_.bounds = boxInWorld(local_, t.localToWorld());
    world_.version = t.version();
    world_.transform = &t;
    const Transform* root = &t;
    while (root->parent() != nullptr) root = root->parent();
    world_.root = root;
}

}  // namespace ws
