/*
 * Reduces all that a frame has queued to one 64-bit value, so that two frames can be compared
 * without keeping the old one. hashFrame() walks the queues in a fixed order and hands each entry
 * to an add() overload, which feeds its fields to the FrameHasher. Structs that may hold padding
 * go field by field, while large padding-free arrays go through packed() as raw bytes. Floats are
 * compared by their bits, so 0.0 and -0.0 count as different.
 */
#include "platform/render/detail/FrameHash.h"

#include <span>

#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

namespace {

// Arrays hashed as raw bytes must hold no padding, whose bytes are undefined.
static_assert(sizeof(glm::vec3) == 12 && sizeof(Color) == 16 && sizeof(glm::mat4) == 64);
// Position 12, size 4, colour 16 and rotation 4 add up to 36, which leaves no room for padding. A
// new field stops the build here until that sum is checked again.
static_assert(sizeof(Billboard) == 36);
static_assert(sizeof(CanvasVertex) == 44);

// T must be free of padding. bytes() also mixes in the length, so neighbouring arrays cannot run
// into each other; an empty vector adds just a zero length.
template <class T>
void packed(FrameHasher& h, const std::vector<T>& v) {
    h.bytes(v.data(), v.size() * sizeof(T));
}

template <glm::length_t N>
void add(FrameHasher& h, const glm::vec<N, float>& v) {
    for (glm::length_t i = 0; i < N; ++i) h.number(v[i]);
}
void add(FrameHasher& h, const glm::quat& q) {
    for (glm::length_t i = 0; i < 4; ++i) h.number(q[i]);
}
void add(FrameHasher& h, const RectF& r) {
    for (float f : {r.x, r.y, r.w, r.h}) h.number(f);
}
// Index 3 with generation 2 becomes 0x0000000300000002, so a reused slot hashes differently from
// its former occupant.
template <class Tag>
void add(FrameHasher& h, Handle<Tag> id) {
    h.word(uint64_t(id.index) << 32 | id.generation);
}

void add(FrameHasher& h, const Environment& e) {
    add(h, e.sunDirection);
    for (const Color& c : {e.sunColor, e.ambientSky, e.ambientGround, e.fogColor, e.skyTop, e.skyHorizon, e.skyGround})
        add(h, c);
    h.word(uint64_t(e.fogEnabled) | uint64_t(e.sunDisc) << 1);
    h.number(e.fogDensity);
}

void add(FrameHasher& h, const CameraView& c) {
    add(h, c.position);
    add(h, c.rotation);
    for (float f : {c.fovDegrees, c.nearPlane, c.farPlane, c.orthoHalfHeight, c.lodBias}) h.number(f);
    add(h, c.viewport);
    add(h, c.drawArea);
    add(h, c.clearColor);
    // The cast through uint32_t keeps a negative depth in the low half: without it, -1 would
    // sign-extend and cover the flags from bit 32 up.
    h.word(uint64_t(uint32_t(c.depth)) | uint64_t(c.clear) << 32 | uint64_t(c.orthographic) << 40 |
           uint64_t(c.fog) << 41);
    h.number(c.layerMask);
}

void add(FrameHasher& h, const DrawItem& d) {
    add(h, d.mesh);
    add(h, d.material);
    h.bytes(&d.model, sizeof(d.model));
    add(h, d.tint);
    add(h, d.outlineColor);
    h.number(d.outlineWidth);
    h.word(uint64_t(d.layer) | uint64_t(d.outline) << 8);
}

void add(FrameHasher& h, const Decal& d) {
    add(h, d.position);
    add(h, d.normal);
    h.number(d.size);
    h.number(d.rotationDegrees);
    add(h, d.color);
    add(h, d.texture);
    h.word(uint64_t(d.lit) | uint64_t(d.layer) << 8);
}

void add(FrameHasher& h, const CanvasBatch& b) {
    h.word(uint64_t(b.shader));
    add(h, b.texture);
    h.word(b.clipped);
    // The rectangle counts only when clipping is on, so a leftover value in an unclipped batch
    // does not make the frame look changed.
    if (b.clipped) add(h, b.clip);
    h.word(uint64_t(b.firstIndex) << 32 | b.indexCount);
}

}  // namespace

// memcpy permits data of any alignment. Twelve bytes give one full word, one word of four bytes
// padded with zeros, then the size, which tells that padding apart from real zero bytes.
void FrameHasher::bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        word(w);
    }
    if (i < size) {
        uint64_t tail = 0;
        std::memcpy(&tail, p + i, size - i);
        word(tail);
    }
    word(size);
}

// Any new queued state that affects the picture must be added here, or a change in it would go
// unnoticed and the old picture could stay on screen.
uint64_t hashFrame(const Renderer::Impl& r) {
    FrameHasher h;
    h.word(uint64_t(uint32_t(r.frame.x)) << 32 | uint32_t(r.frame.y));
    h.word(r.resourceStamp);
    add(h, r.environment);

    // Each list is preceded by its count, so entries cannot shift from one list to the next and
    // leave the same sequence of words.
    h.word(r.cameras.size());
    for (const CameraView& c : r.cameras) add(h, c);
    h.word(r.draws.size());
    for (const DrawItem& d : r.draws) add(h, d);
    h.word(r.batches.size());
    for (const Renderer::Impl::QueuedBatch& b : r.batches) {
        add(h, b.mesh);
        add(h, b.material);
        h.word(uint64_t(b.layer) | uint64_t(b.tinted) << 8);
        h.word(b.first);
        h.word(b.count);
    }
    packed(h, r.batchTransforms);
    packed(h, r.batchTints);
    h.word(r.terrainDraws.size());
    for (const Renderer::Impl::QueuedTerrain& t : r.terrainDraws) {
        add(h, t.id);
        h.word(t.layer);
    }
    h.word(r.billboardCalls.size());
    for (const Renderer::Impl::QueuedBillboards& b : r.billboardCalls) {
        add(h, b.style.texture);
        h.word(uint64_t(b.style.blend) | uint64_t(b.style.fog) << 8 | uint64_t(b.style.layer) << 16);
        h.word(b.first);
        h.word(b.count);
    }
    packed(h, r.billboards);
    h.word(r.lines.size());
    for (const Renderer::Impl::QueuedLine& l : r.lines) {
        h.word(l.first);
        h.word(l.count);
        h.number(l.width);
        add(h, l.color);
        h.word(l.layer);
    }
    packed(h, r.linePoints);
    h.word(r.decals.size());
    for (const Decal& d : r.decals) add(h, d);

    const Canvas& canvas = r.canvas;
    packed(h, canvas.vertices());
    packed(h, canvas.indices());
    h.word(canvas.batches().size());
    for (const CanvasBatch& b : canvas.batches()) add(h, b);
    return h.value();
}

}  // namespace ws::gfx
