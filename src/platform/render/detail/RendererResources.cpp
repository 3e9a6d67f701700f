// Retained resources: meshes, textures, materials and terrains.
#include <algorithm>
#include <cmath>

#include "platform/base/LogSink.h"
#include "platform/render/TerrainMesher.h"
#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

namespace {

// Adding 0.5 rounds to the nearest byte instead of cutting off: 0.5 becomes 127.5 + 0.5 = 128.
// Values outside 0..1 are clamped first, so they cannot wrap around.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

GpuVertex makeVertex(const glm::vec3& p, const glm::vec3& n, const Color& c, const glm::vec2& uv) {
    return GpuVertex{
        {p.x, p.y, p.z}, {n.x, n.y, n.z}, {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}, {uv.x, uv.y}};
}

}  // namespace

// Interleaves the separate arrays into one vertex buffer and fills in what the mesh leaves out:
// white for missing colours, zero for missing texture coordinates. An invalid mesh or one without
// indices is logged and gives an empty id.
MeshId Renderer::createMesh(const MeshData& mesh) {
    if (!mesh.isValid() || mesh.indices.empty()) {
        ws::log("render: createMesh: mesh is empty or inconsistent (", mesh.vertexCount(), " vertices, ",
                mesh.indices.size(), " indices)");
        return {};
    }
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertexCount());
    for (size_t i = 0; i < mesh.vertexCount(); ++i)
        vertices.push_back(makeVertex(mesh.positions[i], mesh.normals[i],
                                      mesh.colors.empty() ? Color(1.0f) : mesh.colors[i],
                                      mesh.uvs.empty() ? glm::vec2(0) : mesh.uvs[i]));
    GpuMesh m;
    gl.GenVertexArrays(1, &m.vao);
    gl.GenBuffers(1, &m.vbo);
    gl.GenBuffers(1, &m.ibo);
    // The vertex array must be bound first: it records the attribute layout, and with it the
    // buffer bound to GL_ARRAY_BUFFER at that moment, as well as the index buffer.
    gl.BindVertexArray(m.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                  GL_STATIC_DRAW);
    setMeshVertexLayout();
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                  mesh.indices.data(), GL_STATIC_DRAW);
    // Unbinding keeps a later index buffer binding from replacing the one this vertex array has
    // recorded.
    gl.BindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(mesh.indices.size());
    m.bounds = mesh.bounds();
    // Centre and radius describe the bounding sphere that renderCamera culls with; they are worked
    // out once here and not per frame.
    m.center = m.bounds.center();
    m.radius = m.bounds.radius();
    return impl_->meshes.add(m);
}

// The stamp goes up even for an unknown id; that costs at most one needless redraw.
void Renderer::destroyMesh(MeshId id) {
    ++impl_->resourceStamp;
    if (auto m = impl_->meshes.remove(id)) {
        gl.DeleteVertexArrays(1, &m->vao);
        gl.DeleteBuffers(1, &m->vbo);
        gl.DeleteBuffers(1, &m->ibo);
    }
}

// An id that is no longer in the pool gives default bounds, not an error.
Bounds Renderer::meshBounds(MeshId id) const {
    const GpuMesh* m = impl_->meshes.get(id);
    return m ? m->bounds : Bounds{};
}

// The far mesh is kept as an id and looked up at draw time, so it may be created, replaced or
// destroyed independently; while it is missing the nearer mesh is drawn.
void Renderer::setMeshLod(MeshId id, const MeshLod& lod) {
    if (GpuMesh* m = impl_->meshes.get(id)) m->lod = lod;
    ++impl_->resourceStamp;
}

TextureId Renderer::createTexture(const ImageData& image, const TextureOptions& options) {
    // Four bytes a pixel: a 64 x 32 image needs at least 8192. Widening the width first makes the
    // whole product a size_t.
    if (image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
        ws::log("render: createTexture: empty image");
        return {};
    }
    return impl_->textures.add(
        GpuTexture{impl_->uploadTexture(image, options), image.width, image.height, options.mipmaps});
}

// The GL texture name stays the same, so materials that use this id show the new picture without
// being touched. The size may change; filters and wrapping stay as uploadTexture set them. Unknown
// ids and images with too few pixels are ignored without a log line.
void Renderer::updateTexture(TextureId id, const ImageData& image) {
    GpuTexture* t = impl_->textures.get(id);
    if (!t || image.empty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) return;
    gl.BindTexture(GL_TEXTURE_2D, t->id);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
    // TexImage2D replaced level 0 alone; without this the smaller levels would still show the old
    // picture at a distance.
    if (t->mipmaps) gl.GenerateMipmap(GL_TEXTURE_2D);
    t->width = image.width;
    t->height = image.height;
    ++impl_->resourceStamp;
}

// Materials may still name the texture afterwards: textureOrWhite then gives them the white one.
void Renderer::destroyTexture(TextureId id) {
    if (auto t = impl_->textures.remove(id)) gl.DeleteTextures(1, &t->id);
    ++impl_->resourceStamp;
}

MaterialId Renderer::createMaterial(const MaterialDesc& desc) {
    return impl_->materials.add(desc);
}

// Overwrites the stored description in place, so the id stays valid and whatever is submitted with
// it takes the new look.
void Renderer::setMaterial(MaterialId id, const MaterialDesc& desc) {
    if (MaterialDesc* m = impl_->materials.get(id)) *m = desc;
    ++impl_->resourceStamp;
}

// Points at the stored description itself, which setMaterial overwrites; null for an unknown id.
const MaterialDesc* Renderer::material(MaterialId id) const {
    return impl_->materials.get(id);
}

// Draws that still name the id are skipped by renderCamera, which looks the material up for each
// camera.
void Renderer::destroyMaterial(MaterialId id) {
    impl_->materials.remove(id);
    ++impl_->resourceStamp;
}

// Builds one index buffer per detail level, shared by all chunks, and one vertex buffer per chunk.
// Changing a chunk's detail therefore means choosing another index buffer, not uploading vertices.
TerrainId Renderer::createTerrain(const TerrainDesc& desc) {
    if (!desc.isValid()) {
        ws::log("render: createTerrain: the heightfield is inconsistent (", desc.samplesX, " x ", desc.samplesZ, ", ",
                desc.heights.size(), " heights, chunk ", desc.chunkCells, ")");
        return {};
    }
    auto t = std::make_unique<GpuTerrain>();
    t->desc = desc;
    const TerrainMesher mesher(t->desc);
    // A chunk can be halved log2(chunkCells) times, plus the full level: 4 cells allow 3 levels
    // even if 8 are asked for, while 32 cells allow 6, so a request for 4 stays 4.
    const int levels = std::min(desc.lodLevels, static_cast<int>(std::log2(desc.chunkCells)) + 1);
    for (int level = 0; level < levels; ++level) {
        const TerrainLodIndices lod = TerrainMesher::lodIndices(desc.chunkCells, level);
        GpuTerrain::Lod out;
        gl.GenBuffers(1, &out.ibo);
        gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, out.ibo);
        gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(lod.indices.size() * sizeof(uint32_t)),
                      lod.indices.data(), GL_STATIC_DRAW);
        // The grid and the four edges share the level's buffer; the counts and starting points are
        // kept so that they can be drawn as separate ranges.
        out.gridCount = static_cast<GLsizei>(lod.gridCount);
        for (int e = 0; e < 4; ++e) {
            out.edgeFirst[e] = static_cast<GLsizei>(lod.edgeFirst[e]);
            out.edgeCount[e] = static_cast<GLsizei>(lod.edgeCount[e]);
        }
        t->lods.push_back(out);
    }
    t->chunksX = mesher.chunksX();
    t->chunksZ = mesher.chunksZ();
    std::vector<GpuVertex> vertices;
    // Chunks are stored row by row: chunk (cx, cz) is at cz * chunksX + cx, so with 4 chunks along
    // x, chunk (1, 2) is number 9. Swapping the loops would break that order.
    for (int cz = 0; cz < mesher.chunksZ(); ++cz) {
        for (int cx = 0; cx < mesher.chunksX(); ++cx) {
            const TerrainChunkGeometry g = mesher.buildChunk(cx, cz);
            vertices.clear();
            for (size_t i = 0; i < g.positions.size(); ++i)
                vertices.push_back(makeVertex(g.positions[i], g.normals[i], g.colors[i], glm::vec2(0)));
            GpuTerrain::Chunk chunk;
            chunk.bounds = g.bounds;
            gl.GenVertexArrays(1, &chunk.vao);
            gl.GenBuffers(1, &chunk.vbo);
            // This vertex array records vertices but no index buffer; the one of the chosen level
            // has to be bound when the chunk is drawn.
            gl.BindVertexArray(chunk.vao);
            gl.BindBuffer(GL_ARRAY_BUFFER, chunk.vbo);
            gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                          vertices.data(), GL_STATIC_DRAW);
            setMeshVertexLayout();
            t->chunks.push_back(chunk);
        }
    }
    gl.BindVertexArray(0);
    return impl_->terrains.add(std::move(t));
}

// The terrain is taken out of the pool first, then its GL objects go: a vertex array and buffer
// per chunk and the shared index buffer per level.
void Renderer::destroyTerrain(TerrainId id) {
    ++impl_->resourceStamp;
    if (auto t = impl_->terrains.remove(id)) {
        for (GpuTerrain::Chunk& c : t->chunks) {
            gl.DeleteVertexArrays(1, &c.vao);
            gl.DeleteBuffers(1, &c.vbo);
        }
        for (GpuTerrain::Lod& l : t->lods) gl.DeleteBuffers(1, &l.ibo);
    }
}

// The description is the copy made by createTerrain, so it does not depend on the caller's own; it
// goes when the terrain is destroyed.
const TerrainDesc* Renderer::terrain(TerrainId id) const {
    const GpuTerrain* t = impl_->terrains.get(id);
    return t ? &t->desc : nullptr;
}

}  // namespace ws::gfx
