// The target highlight: a band of colour around a mesh's visible silhouette.
#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

// Needs the depth buffer of the opaque meshes and terrain already drawn, and a stencil buffer that
// is 0, which renderCamera's clear provides. The instances lie one after another in instanceVbo
// from firstInstance on, in the order of the list.
void Renderer::Impl::drawOutlines(const CameraContext& ctx, const std::vector<OutlineDraw>& outlines,
                                  size_t firstInstance) {
    if (outlines.empty()) return;
    outlineProgram.use();
    outlineProgram.set("uViewProj", ctx.viewProj);
    gl.Disable(GL_BLEND);
    gl.Enable(GL_CULL_FACE);
    gl.Enable(GL_STENCIL_TEST);
    // Both passes test against the scene's depth but must not change it, or the shifted copies
    // would hide things drawn later.
    gl.DepthMask(GL_FALSE);
    auto drawOutline = [&](size_t i) {
        gl.BindVertexArray(outlines[i].mesh->vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // The attribute pointers are moved to the wanted instance, so a draw of one instance reads
        // entry firstInstance + i.
        setInstanceLayout((firstInstance + i) * sizeof(GpuInstance));
        gl.DrawElementsInstanced(GL_TRIANGLES, outlines[i].mesh->indexCount, GL_UNSIGNED_INT, nullptr, 1);
        ++stats.drawCalls;
        stats.triangles += static_cast<int64_t>(outlines[i].mesh->indexCount / 3);
    };
    // Mark the visible silhouettes, then paint shifted copies only outside them; each
    // pixel of the band is painted once (the stencil counts it).
    gl.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gl.StencilFunc(GL_ALWAYS, 1, 0xFF);
    // A fragment that fails the depth test keeps the stencil at 0, so a part hidden behind
    // something nearer counts as outside the silhouette.
    gl.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    outlineProgram.set("uOffset", glm::vec2(0));
    for (size_t i = 0; i < outlines.size(); ++i) drawOutline(i);
    gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.StencilFunc(GL_EQUAL, 0, 0xFF);
    // The first painted copy raises a pixel from 0 to 1, and the GL_EQUAL 0 test then rejects the
    // other copies; without this the half-transparent colours would add up.
    gl.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    gl.Enable(GL_BLEND);
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    static const glm::vec2 dirs[8] = {{1, 0},
                                      {-1, 0},
                                      {0, 1},
                                      {0, -1},
                                      {0.7071f, 0.7071f},
                                      {-0.7071f, 0.7071f},
                                      {0.7071f, -0.7071f},
                                      {-0.7071f, -0.7071f}};
    for (size_t i = 0; i < outlines.size(); ++i) {
        outlineProgram.set("uColor", outlines[i].color);
        // Clip space is 2 units wide, so in a viewport 800 pixels wide one pixel is 0.0025 and a
        // band of width 3 shifts the mesh by 0.0075.
        const glm::vec2 pixel(2.0f / static_cast<float>(ctx.viewportW), 2.0f / static_cast<float>(ctx.viewportH));
        for (const glm::vec2& d : dirs) {
            outlineProgram.set("uOffset", d * pixel * outlines[i].width);
            drawOutline(i);
        }
    }
    gl.Disable(GL_STENCIL_TEST);
    gl.StencilMask(0xFF);
    gl.DepthMask(GL_TRUE);
    gl.Disable(GL_BLEND);
}

}  // namespace ws::gfx
