#include "platform/graphics/MeshRenderer.h"

#include "platform/core/GameObject.h"

namespace ws {

void MeshRenderer::setShapes(std::vector<Shape> shapes) {
    shapes_ = std::move(shapes);
    local_ = Bounds{};
    for (const Shape& s : shapes_) local_.add(s.localBounds());
    hash_ = hashShapes(shapes_);
}

void MeshRenderer::addShape(const Shape& s) {
    shapes_.push_back(s);
    local_.add(s.localBounds());
    hash_ = hashShapes(shapes_);
}

Bounds MeshRenderer::worldBounds() const {
    return local_.transformed(transform().localToWorld());
}

}  // namespace ws
