#include "platform/render/scene/MeshCache.h"

#include <algorithm>

#include "platform/graphics/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/ShapeMesher.h"

namespace ws {

namespace {
// A stand-in is worth a draw of its own only when it drops a good share of the triangles.
constexpr float kFarSaving = 0.7f;
// Metres of distance per metre of model radius where the stand-in takes over (about ten
// pixels per metre at 720 lines), and where a model is too small to see at all.
constexpr float kFarPerRadius = 60.f;
constexpr float kCullPerRadius = 500.f;
// A model more than this many times the size of its largest shape is a group merged into
// one mesh (a wood, a row of fences): its detail goes by the size of its things.
constexpr float kGroupSpread = 4.f;

float largestExtent(const Bounds& b) {
    const Vec3 size = b.size();
    return std::max({size.x, size.y, size.z});
}
}  // namespace

MeshCache::~MeshCache() {
    for (auto& [hash, e] : meshes_) {
        renderer_->destroyMesh(e.mesh);
        if (e.far) renderer_->destroyMesh(e.far);
    }
}

gfx::MeshId MeshCache::meshFor(const MeshRenderer& r) {
    if (r.shapes().empty()) return {};
    const auto found = meshes_.find(r.shapesHash());
    if (found != meshes_.end()) return found->second.mesh;

    Entry e;
    const gfx::MeshData near = meshFromShapes(r.shapes());
    e.mesh = renderer_->createMesh(near);
    if (e.mesh) {
        const float radius = near.bounds().radius();
        gfx::MeshLod lod;
        lod.cullDistance = radius * kCullPerRadius;
        float largestShape = 0.f;
        for (const Shape& shape : r.shapes()) largestShape = std::max(largestShape, largestExtent(shape.localBounds()));
        // A wood of forty metres would otherwise keep every cone's segments out to 1.2 km.
        const bool group = largestShape > 0.f && 2.f * radius > kGroupSpread * largestShape;
        const gfx::MeshData far =
            group ? meshFromShapes(r.shapes(), {0.5f, 0.f}) : meshFromShapes(r.shapes(), {0.5f, 0.12f});
        if (!far.indices.empty() && float(far.triangleCount()) < kFarSaving * float(near.triangleCount())) {
            e.far = renderer_->createMesh(far);
            lod.farMesh = e.far;
            lod.farDistance = (group ? largestShape * 0.5f : radius) * kFarPerRadius;
        }
        renderer_->setMeshLod(e.mesh, lod);
    }
    meshes_.emplace(r.shapesHash(), e);
    return e.mesh;
}

}  // namespace ws
