// One camera's view: meshes (auto-instanced), terrain, outlines, sky, then the see-through
// things back to front.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Projection.h"
#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

namespace {

/// Where a fully fogged object can no longer be told from the fog (visibility < 1/512).
constexpr float kFogCutoff = 2.5f;

// One visible instance of this camera. The pointers lead into the resource pools, so meshes and
// materials must not be added or removed while the view is drawn.
struct Entry {
    uint64_t key;
    const GpuMesh* mesh;
    const MaterialDesc* material;
    GpuInstance instance;
    float depth;
};

// Neighbouring instances with the same mesh and material, drawn by one call; first counts
// instances in the camera's shared buffer.
struct Run {
    const GpuMesh* mesh;
    const MaterialDesc* material;
    size_t first, count;
};

// The lengths of the first three columns are the scales along the axes; the largest one keeps a
// bounding sphere around a stretched mesh. Scales of 1, 3 and 2 give 3. Comparing squares needs
// one root instead of three.
float maxScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(glm::vec3(m[0]), glm::vec3(m[0])), glm::dot(glm::vec3(m[1]), glm::vec3(m[1])),
                               glm::dot(glm::vec3(m[2]), glm::vec3(m[2]))}));
}

// A mask of 5 sees layers 0 and 2. Layers from 32 on are never seen; testing that first also keeps
// the shift in range.
bool seesLayer(const CameraView& camera, uint8_t layer) {
    return layer < 32 && ((camera.layerMask >> layer) & 1u);
}

// Joins neighbours without reordering: entries A A B A give the runs A (first 0, count 2), B (2,
// 1) and A (3, 1). The last A stays apart because transparent entries must keep their depth order.
// Runs start at the current size of data, so several lists can share one buffer.
void appendRuns(const std::vector<Entry>& entries, std::vector<GpuInstance>& data, std::vector<Run>& runs) {
    for (const Entry& e : entries) {
        if (!runs.empty() && runs.back().mesh == e.mesh && runs.back().material == e.material &&
            runs.back().first + runs.back().count == data.size())
            ++runs.back().count;
        else
            runs.push_back({e.mesh, e.material, data.size(), 1});
        data.push_back(e.instance);
    }
}

}  // namespace

// The result keeps a pointer to the camera and must not outlive it.
CameraContext Renderer::Impl::makeContext(const CameraView& camera) const {
    CameraContext ctx;
    ctx.camera = &camera;
    const projection::PixelRect pixels = projection::viewportPixels(camera.viewport, frame);
    ctx.viewportX = pixels.x;
    ctx.viewportY = pixels.y;
    ctx.viewportW = pixels.w;
    ctx.viewportH = pixels.h;
    const projection::PixelRect painted = projection::viewportPixels(camera.paintedArea(), frame);
    // Cuts the painted area to the viewport: for a viewport covering x 0 to 800 and a painted area
    // from 600 to 1000, paintX is 600 and paintW 200. If they do not overlap the size becomes 0,
    // since GL rejects a negative scissor size.
    ctx.paintX = std::max(painted.x, pixels.x);
    ctx.paintY = std::max(painted.y, pixels.y);
    ctx.paintW = std::max(std::min(painted.x + painted.w, pixels.x + pixels.w) - ctx.paintX, 0);
    ctx.paintH = std::max(std::min(painted.y + painted.h, pixels.y + pixels.h) - ctx.paintY, 0);
    // Taken from the whole viewport, not the painted part, so that painting less of a view does
    // not stretch it.
    const float aspect = pixels.aspect();
    ctx.view = camera.view();
    ctx.viewProj = camera.projection(aspect) * ctx.view;
    // The frustum of the camera model, as headless visibility (VisibilitySystem) uses it.
    // The fog and detail distances below are the renderer's own further culling: they
    // save drawing what could not be told apart, and visibility does not know them.
    ctx.frustum = camera.frustum(aspect);
    ctx.position = camera.position;
    const glm::quat q = glm::normalize(camera.rotation);
    ctx.right = q * glm::vec3(1, 0, 0);
    ctx.up = q * glm::vec3(0, 1, 0);
    ctx.fogDensity = environment.fogEnabled && camera.fog ? std::max(environment.fogDensity, 0.0f) : 0.0f;
    ctx.cullDistance = camera.farPlane;
    // Thicker fog brings the limit closer: at density 0.01 it is 2.5 / 0.01 = 250, even with a far
    // plane at 1000. The test for zero also avoids the division.
    if (ctx.fogDensity > 0) ctx.cullDistance = std::min(ctx.cullDistance, kFogCutoff / ctx.fogDensity);
    // A zoomed scope sees far ground as if it were near: keep its detail.
    const float zoom = camera.orthographic
                           ? 1.0f
                           : std::tan(glm::radians(std::clamp(camera.fovDegrees, 1.0f, 170.0f)) * 0.5f) /
                                 std::tan(glm::radians(30.0f));
    // Multiplies distances before they are compared with detail limits. A 60 degree view gives 1;
    // 20 degrees gives about 0.31, so a mesh 300 away is treated as if at about 92. A bias of 2
    // halves the scale and keeps detail twice as far; the lower bound avoids dividing by zero.
    ctx.lodScale = zoom / std::max(camera.lodBias, 0.01f);
    return ctx;
}

// Raising the stamp makes the camera uniforms of all variants out of date at once, and
// applyMaterial renews just those that are used. The context is kept by pointer, so it must live
// until the camera's meshes are drawn.
void Renderer::Impl::beginMeshes(const CameraContext& ctx) {
    ++cameraStamp;
    meshContext = &ctx;
}

void Renderer::Impl::applyMaterial(const MaterialDesc& m, const CameraContext& ctx, GLuint texture) {
    const bool textured = texture != 0 || bool(m.texture);
    // The first match wins: an alpha cutoff comes before a texture, and a texture before faceting,
    // so a textured material is drawn without the faceted variant.
    const int variant = m.alphaCutoff > 0 ? kCutout : textured ? kTextured : m.faceted ? kFaceted : kPlain;
    meshProgram = &meshPrograms[variant];
    meshProgram->use();
    // Uniforms stay with their program, so camera and light values are sent once per variant and
    // camera. The stamps start at 0 and beginMeshes counts up first, so the first use always sends
    // them.
    if (meshProgramStamp[variant] != cameraStamp) {
        meshProgramStamp[variant] = cameraStamp;
        // A zero direction cannot be normalised, so the light then comes from straight above.
        const glm::vec3 sun =
            glm::length(environment.sunDirection) > 0 ? glm::normalize(environment.sunDirection) : glm::vec3(0, 1, 0);
        meshProgram->set("uViewProj", ctx.viewProj);
        meshProgram->set("uCameraPos", ctx.position);
        meshProgram->set("uSunDir", sun);
        meshProgram->set("uSunColor", glm::vec3(environment.sunColor));
        meshProgram->set("uAmbientSky", glm::vec3(environment.ambientSky));
        meshProgram->set("uAmbientGround", glm::vec3(environment.ambientGround));
    }
    meshProgram->set("uMaterialColor", m.color);
    meshProgram->set("uLit", m.lit ? 1.0f : 0.0f);
    meshProgram->set("uTwoSided", m.doubleSided ? 1.0f : 0.0f);
    if (variant == kCutout) meshProgram->set("uAlphaCutoff", m.alphaCutoff);
    meshProgram->set("uFogDensity", m.fog ? ctx.fogDensity : 0.0f);
    // Additive colours are added to a background that has its own fog, so they fade to black,
    // which adds nothing; the fog colour would brighten distant effects.
    meshProgram->set("uFogColor", m.blend == BlendMode::Additive ? glm::vec3(0) : glm::vec3(environment.fogColor));
    if (textured) {
        gl.ActiveTexture(GL_TEXTURE0);
        gl.BindTexture(GL_TEXTURE_2D, texture ? texture : textureOrWhite(m.texture));
    }
    if (m.doubleSided)
        gl.Disable(GL_CULL_FACE);
    else
        gl.Enable(GL_CULL_FACE);
    // Sets blending and depth writes in every case, because the material before may have left
    // either state. Blended materials do not write depth, so they cannot hide see-through things
    // drawn later.
    switch (m.blend) {
        case BlendMode::Opaque:
            gl.Disable(GL_BLEND);
            gl.DepthMask(GL_TRUE);
            break;
        case BlendMode::Alpha:
            gl.Enable(GL_BLEND);
            // The separate alpha factors keep an opaque target opaque: source alpha 0.5 over 1
            // gives 0.5 + 1 * 0.5 = 1.
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            gl.DepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            gl.Enable(GL_BLEND);
            // The zero and one factors leave the target's alpha as it was.
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            gl.DepthMask(GL_FALSE);
            break;
    }
}

// Culls and sorts everything first, uploads all instances in one write, then draws the passes in a
// fixed order. Opaque things come first so that their depth hides what lies behind them.
void Renderer::Impl::renderCamera(const CameraView& camera) {
    const CameraContext ctx = makeContext(camera);
    ++stats.cameras;
    const glm::vec3 forward = glm::normalize(camera.rotation) * glm::vec3(0, 0, 1);

    // Gather what this camera sees.
    std::vector<Entry> opaque, transparent;
    std::vector<OutlineDraw> outlines;
    // Tests one instance, picks its detail level and files it under opaque or transparent.
    auto consider = [&](const GpuMesh* mesh, MeshId meshId, const MaterialDesc* mat, uint32_t materialIndex,
                        const glm::mat4& model, const Color& tint, const DrawItem* item) {
        const glm::vec3 center(model * glm::vec4(mesh->center, 1.0f));
        const float radius = mesh->radius * maxScale(model);
        // Measured to the near side of the bounding sphere: a centre 100 away with radius 10 gives
        // 90. It is negative when the camera is inside the sphere.
        const float distance = glm::length(center - ctx.position) - radius;
        // Detail limits use this scaled distance, while the fog test uses the real one, because
        // zooming in does not thin the fog.
        const float seen = distance * ctx.lodScale;
        // The frustum test takes the mesh's bounding sphere, a little looser than the box
        // visibility tests: an extra draw at a corner costs less than eight corners a mesh.
        if (!ctx.frustum.intersectsSphere(center, radius) || (mat->fog && distance > ctx.cullDistance) ||
            (mesh->lod.cullDistance > 0 && seen > mesh->lod.cullDistance)) {
            ++stats.instancesCulled;
            return;
        }
        // Walks along the chain of coarser meshes: with limits of 50 and then 150, a distance of
        // 200 takes two steps. The limit of 4 steps ends a chain that leads back to itself. The
        // distance is not measured again for the coarser mesh.
        for (int step = 0; step < 4 && mesh->lod.farDistance > 0 && seen >= mesh->lod.farDistance; ++step) {
            const GpuMesh* far = meshes.get(mesh->lod.farMesh);
            if (!far) break;
            meshId = mesh->lod.farMesh;
            mesh = far;
        }
        // The material fills the upper 32 bits and the mesh the lower, so sorting groups by
        // material first, the costlier change, and then by mesh: material 3 with mesh 7 gives
        // 0x300000007.
        const uint64_t key = (static_cast<uint64_t>(materialIndex) << 32) | meshId.index;
        // The depth is measured along the view direction, not as a straight distance to the
        // camera.
        const Entry e{key, mesh, mat, GpuInstance{model, tint}, glm::dot(center - ctx.position, forward)};
        (mat->blend == BlendMode::Opaque ? opaque : transparent).push_back(e);
        // Uses the mesh chosen above, so the outline fits the detail level that is drawn. Batches
        // pass no item and get no outline.
        if (item && item->outline) outlines.push_back({mesh, e.instance, item->outlineColor, item->outlineWidth});
    };
    for (const DrawItem& d : draws) {
        // Resources are looked up now, not at submission, so a draw whose mesh or material is gone
        // by this point is left out.
        const GpuMesh* mesh = meshes.get(d.mesh);
        const MaterialDesc* mat = materials.get(d.material);
        if (!mesh || !mat || !seesLayer(camera, d.layer)) continue;
        consider(mesh, d.mesh, mat, d.material.index, d.model, d.tint, &d);
    }
    for (const QueuedBatch& b : batches) {
        const GpuMesh* mesh = meshes.get(b.mesh);
        const MaterialDesc* mat = materials.get(b.material);
        if (!mesh || !mat || !seesLayer(camera, b.layer)) continue;
        // Tints share their index with the transforms, so a tinted batch needs a tint at the same
        // position as each of its transforms.
        for (size_t i = 0; i < b.count; ++i)
            consider(mesh, b.mesh, mat, b.material.index, batchTransforms[b.first + i],
                     b.tinted ? batchTints[b.first + i] : Color(1.0f), nullptr);
    }
    // A stable sort keeps equal keys in submission order, so the same input draws the same way
    // from frame to frame.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Farthest first, because blending needs what lies behind to be in the picture already.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });

    std::vector<GpuInstance> data;
    std::vector<Run> opaqueRuns, transparentRuns;
    // The buffer holds the opaque instances, then the transparent ones, then the outlines;
    // outlineFirst marks where the last part starts.
    appendRuns(opaque, data, opaqueRuns);
    appendRuns(transparent, data, transparentRuns);
    const size_t outlineFirst = data.size();
    for (const OutlineDraw& o : outlines) data.push_back(o.instance);
    instanceVbo = streams.next();
    gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GpuInstance)),
                  data.empty() ? nullptr : data.data(), GL_STREAM_DRAW);

    // Viewport and clearing.
    gl.Enable(GL_SCISSOR_TEST);
    // The scissor limits clearing as well as drawing, which the viewport does not, so other
    // cameras' areas stay untouched.
    gl.Scissor(ctx.paintX, ctx.paintY, ctx.paintW, ctx.paintH);
    gl.Viewport(ctx.viewportX, ctx.viewportY, ctx.viewportW, ctx.viewportH);
    // Clearing obeys the write masks: with depth writes left off by a blended material, the depth
    // clear would do nothing.
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.DepthMask(GL_TRUE);
    gl.StencilMask(0xFF);
    gl.ClearStencil(0);
    GLbitfield clearBits = 0;
    switch (camera.clear) {
        case ClearMode::SolidColor:
            gl.ClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, camera.clearColor.a);
            clearBits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
            break;
        case ClearMode::Sky: {
            // Below its lowest ring the sky is the clear colour (a fast clear, not a draw).
            const Color below = camera.orthographic ? environment.skyHorizon : skyBelow(ctx);
            gl.ClearColor(below.r, below.g, below.b, 1.0f);
            clearBits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
            break;
        }
        // Keeps the colours already there, so this view is laid over the earlier ones without
        // being hidden by their depth.
        case ClearMode::DepthOnly:
            clearBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
            break;
        case ClearMode::Nothing:
            // Even here drawOutlines needs a stencil of 0, or marks of an earlier camera would cut
            // holes into the band.
            clearBits = outlines.empty() ? 0 : GL_STENCIL_BUFFER_BIT;
            break;
    }
    if (clearBits) gl.Clear(clearBits);
    gl.Enable(GL_DEPTH_TEST);
    // Equal depth must pass: drawOutlines draws the visible meshes again at the depth they have
    // already written.
    gl.DepthFunc(GL_LEQUAL);
    gl.Disable(GL_POLYGON_OFFSET_FILL);

    beginMeshes(ctx);
    auto drawRuns = [&](const std::vector<Run>& runs) {
        // Starts empty for each list, so the first run applies its material afresh; the passes
        // between the two lists change programs and blending.
        const MaterialDesc* current = nullptr;
        for (const Run& r : runs) {
            if (r.material != current) applyMaterial(*r.material, ctx);
            current = r.material;
            gl.BindVertexArray(r.mesh->vao);
            gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            // Points the attributes at the run's first instance, so one buffer serves all runs
            // without a new upload.
            setInstanceLayout(r.first * sizeof(GpuInstance));
            gl.DrawElementsInstanced(GL_TRIANGLES, r.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                     static_cast<GLsizei>(r.count));
            ++stats.drawCalls;
            stats.triangles += static_cast<int64_t>(r.mesh->indexCount / 3) * static_cast<int64_t>(r.count);
            stats.instancesDrawn += static_cast<int>(r.count);
        }
    };
    drawRuns(opaqueRuns);
    drawTerrains(ctx);

    // Follows the terrain so that hills also hide parts of the silhouette.
    drawOutlines(ctx, outlines, outlineFirst);

    // Comes before the blended things: they write no depth, so a sky drawn later could paint over
    // them.
    if (camera.clear == ClearMode::Sky) drawSky(ctx);
    drawDecals(ctx);
    drawRuns(transparentRuns);
    drawBillboards(ctx);
    drawLines(ctx);

    // Puts back the state that the passes changed, so the next camera or the canvas starts from
    // known settings; a scissor left on would clip them to this camera's area.
    gl.BindVertexArray(0);
    gl.Disable(GL_BLEND);
    gl.DepthMask(GL_TRUE);
    gl.Enable(GL_CULL_FACE);
    gl.Disable(GL_SCISSOR_TEST);
}

}  // namespace ws::gfx
