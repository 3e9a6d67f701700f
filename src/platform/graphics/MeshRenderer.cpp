#include "platform/graphics/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace ws {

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
    world_.bounds = local_.transformed(t.localToWorld());
    world_.version = t.version();
    world_.transform = &t;
    const Transform* root = &t;
    while (root->parent() != nullptr) root = root->parent();
    world_.root = root;
}

}  // namespace ws
