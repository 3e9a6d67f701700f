// Decals, billboards and lines of one camera: small streamed geometry, blended.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

namespace {

// Bit `layer` of the camera's mask decides visibility: layer 5 is seen when bit 0x20 is set. The
// range test comes first because a shift by 32 or more is undefined for a 32-bit mask, so layers
// from 32 up are seen by no camera.
bool seesLayer(const CameraContext& ctx, uint8_t layer) {
    return layer < 32 && ((ctx.camera->layerMask >> layer) & 1u);
}

// Clamps before scaling, so out-of-range colours saturate instead of wrapping; adding 0.5 rounds
// to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Additive leaves the target's alpha untouched, while the other modes accumulate coverage: alpha
// 0.5 drawn over 0.5 gives 0.75. Blending stays enabled, so the caller has to turn it off after
// its draws.
void setBlend(BlendMode mode) {
    gl.Enable(GL_BLEND);
    if (mode == BlendMode::Additive)
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// One quad in the instance buffer, 16 + 4 + 4 = 24 bytes. The attribute offsets in
// drawBillboards() come from this layout; size travels in centerSize[3], and rotation is in
// radians.
struct BillboardInstance {
    float centerSize[4];
    uint8_t color[4];
    float rotation;
};

// The two sides of a line share the same `pos` and differ only in sideWidth[0] (-1 or +1), so a
// segment has no area until the vertex shader moves them apart. `dir` is the whole segment vector,
// not normalized.
struct LineVertex {
    float pos[3];
    float dir[3];
    float sideWidth[2];
    uint8_t color[4];
};

}  // namespace

// Culls, sorts into batches, builds world-space quads on the CPU, uploads them all at once, then
// issues one draw for each run of equal texture and lighting.
void Renderer::Impl::drawDecals(const CameraContext& ctx) {
    std::vector<const Decal*> visible;
    // A square's half diagonal is about 0.707 of its side, so a radius of 0.75 * size covers the
    // decal at any rotation.
    for (const Decal& d : decals)
        if (seesLayer(ctx, d.layer) && ctx.frustum.intersectsSphere(d.position, d.size * 0.75f)) visible.push_back(&d);
    if (visible.empty()) return;
    // The stable sort keeps submission order among decals with equal keys, so overlapping ones in
    // a batch blend in the same order each frame.
    std::stable_sort(visible.begin(), visible.end(), [](const Decal* a, const Decal* b) {
        // Untextured decals first, then by texture, so each texture's decals form one batch.
        const auto texture = [](const Decal* d) { return std::pair(bool(d->texture), d->texture.index); };
        return texture(a) != texture(b) ? texture(a) < texture(b) : a->lit < b->lit;
    });

    std::vector<GpuVertex> vertices;
    for (const Decal* d : visible) {
        // A zero normal cannot be normalized without producing NaN, so it counts as pointing up.
        const glm::vec3 n = glm::length(d->normal) > 0 ? glm::normalize(d->normal) : glm::vec3(0, 1, 0);
        // The reference axis must not be parallel to the normal, or the cross product collapses to
        // zero. For n = (0,1,0) the Z axis is taken, giving t = (-1,0,0) and b = (0,0,1).
        const glm::vec3 ref = std::abs(n.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
        glm::vec3 t = glm::normalize(glm::cross(ref, n));
        glm::vec3 b = glm::cross(n, t);
        const float a = glm::radians(d->rotationDegrees), c = std::cos(a), s = std::sin(a);
        // Half-length edge vectors, turned within the decal's plane: at 90 degrees `tr` lies along
        // b and `br` along -t.
        const glm::vec3 tr = (t * c + b * s) * (d->size * 0.5f), br = (b * c - t * s) * (d->size * 0.5f);
        // Lifted slightly off the surface, which together with the polygon offset below keeps the
        // decal from flickering against what it lies on.
        const glm::vec3 p = d->position + n * 0.02f;
        const glm::vec3 corners[4] = {p - tr - br, p + tr - br, p + tr + br, p - tr + br};
        const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        // Two triangles without an index buffer: decal i occupies vertices 6i to 6i + 5, which the
        // draw ranges below rely on.
        for (int k : {0, 1, 2, 0, 2, 3})
            vertices.push_back(
                GpuVertex{{corners[k].x, corners[k].y, corners[k].z},
                          {n.x, n.y, n.z},
                          {toByte(d->color.r), toByte(d->color.g), toByte(d->color.b), toByte(d->color.a)},
                          {uvs[k].x, uvs[k].y}});
    }
    gl.BindVertexArray(decalVao);
    // The array buffer must be bound before the layout is set, since attribute pointers capture
    // the buffer bound at that moment.
    gl.BindBuffer(GL_ARRAY_BUFFER, streams.next());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                  GL_STREAM_DRAW);
    setMeshVertexLayout();
    // The corners are already in world space, so no model transform may apply.
    setIdentityInstance();
    gl.Enable(GL_POLYGON_OFFSET_FILL);
    gl.PolygonOffset(-1.0f, -4.0f);
    size_t first = 0;
    while (first < visible.size()) {
        // Extend the run while texture and lighting match. Two decals of one texture followed by
        // three of another draw vertices 0 to 11, then 18 vertices from 12.
        size_t last = first + 1;
        while (last < visible.size() && visible[last]->texture == visible[first]->texture &&
               visible[last]->lit == visible[first]->lit)
            ++last;
        MaterialDesc m;
        m.lit = visible[first]->lit;
        m.blend = BlendMode::Alpha;
        m.doubleSided = true;
        const GpuTexture* tex = textures.get(visible[first]->texture);
        applyMaterial(m, ctx, tex ? tex->id : discTexture);
        gl.DrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((last - first) * 6));
        ++stats.drawCalls;
        stats.triangles += static_cast<int64_t>(last - first) * 2;
        first = last;
    }
    // Later passes must not inherit the offset, nor the depth and blend state of the last
    // material.
    gl.Disable(GL_POLYGON_OFFSET_FILL);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
}

// Gathers the visible billboards of all queued calls into one array, uploads it once, then draws
// each call as an instanced slice, because style and texture differ between calls.
void Renderer::Impl::drawBillboards(const CameraContext& ctx) {
    if (billboardCalls.empty()) return;
    const glm::vec3 forward = glm::cross(ctx.right, ctx.up);
    std::vector<BillboardInstance> data;
    // A slice of `data`. The style pointer refers into billboardCalls, which must not change until
    // the draws are done.
    struct Call {
        const BillboardStyle* style;
        size_t first, count;
    };
    std::vector<Call> calls;
    std::vector<const Billboard*> seen;
    for (const QueuedBillboards& q : billboardCalls) {
        if (!seesLayer(ctx, q.style.layer)) continue;
        seen.clear();
        for (size_t i = 0; i < q.count; ++i) {
            const Billboard& b = billboards[q.first + i];
            if (!ctx.frustum.intersectsSphere(b.position, b.size * 0.75f)) continue;
            // Only fogged styles are cut by distance, measured to the near side: with a cull
            // distance of 100 and size 4, one at 103 stays (99) and one at 105 goes (101).
            if (q.style.fog && glm::length(b.position - ctx.position) - b.size > ctx.cullDistance) continue;
            seen.push_back(&b);
        }
        if (seen.empty()) continue;
        // Alpha blending depends on draw order, so these are sorted by depth along the view axis;
        // additive sums come out the same in any order.
        if (q.style.blend == BlendMode::Alpha)
            std::sort(seen.begin(), seen.end(), [&](const Billboard* a, const Billboard* b) {
                return glm::dot(a->position - ctx.position, forward) > glm::dot(b->position - ctx.position, forward);
            });
        // Recorded before the append, so data.size() is the index of this call's first instance.
        calls.push_back({&q.style, data.size(), seen.size()});
        for (const Billboard* b : seen)
            data.push_back({{b->position.x, b->position.y, b->position.z, b->size},
                            {toByte(b->color.r), toByte(b->color.g), toByte(b->color.b), toByte(b->color.a)},
                            glm::radians(b->rotationDegrees)});
    }
    if (calls.empty()) return;

    billboardProgram.use();
    billboardProgram.set("uViewProj", ctx.viewProj);
    billboardProgram.set("uCameraPos", ctx.position);
    billboardProgram.set("uRight", ctx.right);
    billboardProgram.set("uUp", ctx.up);
    gl.BindVertexArray(billboardVao);
    gl.BindBuffer(GL_ARRAY_BUFFER, streams.next());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(BillboardInstance)), data.data(),
                  GL_STREAM_DRAW);
    gl.Disable(GL_CULL_FACE);
    // Without depth writes a translucent quad cannot hide another one drawn after it.
    gl.DepthMask(GL_FALSE);
    gl.ActiveTexture(GL_TEXTURE0);
    const auto stride = static_cast<GLsizei>(sizeof(BillboardInstance));
    for (const Call& c : calls) {
        // An instanced draw starts at instance 0, so each slice is reached by moving the attribute
        // pointers: first = 10 starts at byte 240.
        const size_t base = c.first * sizeof(BillboardInstance);
        gl.EnableVertexAttribArray(1);
        gl.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<void*>(base + offsetof(BillboardInstance, centerSize)));
        gl.VertexAttribDivisor(1, 1);
        gl.EnableVertexAttribArray(2);
        gl.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                               reinterpret_cast<void*>(base + offsetof(BillboardInstance, color)));
        gl.VertexAttribDivisor(2, 1);
        gl.EnableVertexAttribArray(3);
        gl.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<void*>(base + offsetof(BillboardInstance, rotation)));
        gl.VertexAttribDivisor(3, 1);
        // Opaque is drawn as Alpha, so the texture's soft edges still blend.
        setBlend(c.style->blend == BlendMode::Opaque ? BlendMode::Alpha : c.style->blend);
        billboardProgram.set("uFogDensity", c.style->fog ? ctx.fogDensity : 0.0f);
        // Additive sprites fade towards black, which adds nothing; fading towards the fog colour
        // would brighten the picture instead.
        billboardProgram.set("uFogColor",
                             c.style->blend == BlendMode::Additive ? glm::vec3(0) : glm::vec3(environment.fogColor));
        const GpuTexture* tex = textures.get(c.style->texture);
        gl.BindTexture(GL_TEXTURE_2D, tex ? tex->id : discTexture);
        gl.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(c.count));
        ++stats.drawCalls;
        stats.billboards += static_cast<int>(c.count);
        stats.triangles += static_cast<int64_t>(c.count) * 2;
    }
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    gl.Enable(GL_CULL_FACE);
}

// Expands each visible polyline into separate segment quads, all sharing one vertex buffer and a
// single draw call, in submission order.
void Renderer::Impl::drawLines(const CameraContext& ctx) {
    std::vector<LineVertex> vertices;
    for (const QueuedLine& l : lines) {
        if (!seesLayer(ctx, l.layer)) continue;
        Bounds box;
        for (size_t i = 0; i < l.count; ++i) box.add(linePoints[l.first + i]);
        // Padding by the width keeps the box from being flat for an axis-aligned line and covers
        // the widened edges.
        box.min -= glm::vec3(l.width);
        box.max += glm::vec3(l.width);
        if (!ctx.frustum.intersectsBox(box)) continue;
        const uint8_t color[4] = {toByte(l.color.r), toByte(l.color.g), toByte(l.color.b), toByte(l.color.a)};
        // Written as i + 1 < count so that a count of 0 does not wrap around; one point yields
        // nothing, three points yield two segments or 12 vertices.
        for (size_t i = 0; i + 1 < l.count; ++i) {
            const glm::vec3 a = linePoints[l.first + i], b = linePoints[l.first + i + 1];
            const glm::vec3 d = b - a;
            // Repeated points have no direction to widen across.
            if (glm::length(d) <= 0) continue;
            const std::pair<glm::vec3, float> corners[6] = {{a, -1.0f}, {a, 1.0f}, {b, 1.0f},
                                                            {a, -1.0f}, {b, 1.0f}, {b, -1.0f}};
            for (const auto& [p, side] : corners)
                vertices.push_back(
                    {{p.x, p.y, p.z}, {d.x, d.y, d.z}, {side, l.width}, {color[0], color[1], color[2], color[3]}});
        }
    }
    if (vertices.empty()) return;
    lineProgram.use();
    lineProgram.set("uViewProj", ctx.viewProj);
    lineProgram.set("uCameraPos", ctx.position);
    lineProgram.set("uFogDensity", ctx.fogDensity);
    lineProgram.set("uFogColor", glm::vec3(environment.fogColor));
    gl.BindVertexArray(lineVao);
    gl.BindBuffer(GL_ARRAY_BUFFER, streams.next());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)), vertices.data(),
                  GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(LineVertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LineVertex, pos)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LineVertex, dir)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(LineVertex, sideWidth)));
    gl.EnableVertexAttribArray(3);
    gl.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<void*>(offsetof(LineVertex, color)));
    setBlend(BlendMode::Alpha);
    gl.Disable(GL_CULL_FACE);
    gl.DepthMask(GL_FALSE);
    gl.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++stats.drawCalls;
    stats.triangles += static_cast<int64_t>(vertices.size() / 3);
    // Restore depth writes, blending and culling for whatever is drawn next.
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
    gl.Enable(GL_CULL_FACE);
}

}  // namespace ws::gfx
