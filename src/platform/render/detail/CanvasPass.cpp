// The 2D layer over every camera.
#include <cstddef>

#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

// Uploads the whole canvas once, then issues one draw per non-empty batch in list order, so later
// batches cover earlier ones. With nothing to draw it returns before touching any GL state.
void Renderer::Impl::drawCanvas() {
    const std::vector<CanvasVertex>& vertices = canvas.vertices();
    const std::vector<uint32_t>& indices = canvas.indices();
    if (indices.empty()) return;
    gl.Viewport(0, 0, frame.x, frame.y);
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // Alpha uses GL_ONE for the source so that coverage adds up: half-transparent over opaque
    // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GlProgram& p : canvasPrograms) {
        p.use();
        // Uniform values belong to a program, so each one needs its own copy of the screen size.
        p.set("uScreen", glm::vec2(frame));
    }
    const GlProgram* current = nullptr;

    // The vertex array must be bound first, because it records the index buffer and the attribute
    // setup that follow.
    gl.BindVertexArray(canvasVao);
    gl.BindBuffer(GL_ARRAY_BUFFER, canvasVbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(CanvasVertex)), vertices.data(),
                  GL_STREAM_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, canvasIbo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                  GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(CanvasVertex));
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, pos)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
    gl.EnableVertexAttribArray(2);
    gl.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, local)));
    gl.EnableVertexAttribArray(3);
    // Normalised bytes: 255 reaches the shader as 1.0.
    gl.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                           reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
    gl.EnableVertexAttribArray(4);
    gl.VertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(CanvasVertex, params)));

    gl.ActiveTexture(GL_TEXTURE1);
    gl.BindTexture(GL_TEXTURE_2D, fontTexture ? fontTexture : whiteTexture);
    // Unit 1 keeps the font texture for the whole pass. Unit 0 must be active here, as the loop
    // binds each batch's texture to the active unit.
    gl.ActiveTexture(GL_TEXTURE0);
    for (const CanvasBatch& b : canvas.batches()) {
        if (b.indexCount == 0) continue;
        if (b.clipped) {
            gl.Enable(GL_SCISSOR_TEST);
            // GL measures the scissor from the bottom and the clip from the top: in a frame 600
            // high, y = 50 and h = 100 give 450.
            gl.Scissor(static_cast<GLint>(b.clip.x), static_cast<GLint>(frame.y - b.clip.y - b.clip.h),
                       static_cast<GLsizei>(b.clip.w), static_cast<GLsizei>(b.clip.h));
        } else {
            gl.Disable(GL_SCISSOR_TEST);
        }
        const GlProgram& program = canvasPrograms[static_cast<int>(b.shader)];
        // Runs of batches with the same shader skip the program switch.
        if (&program != current) program.use();
        current = &program;
        gl.BindTexture(GL_TEXTURE_2D, textureOrWhite(b.texture));
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                        reinterpret_cast<void*>(static_cast<size_t>(b.firstIndex) * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int64_t>(b.indexCount / 3);
    }
    // Leaves scissor and blending off and depth testing and culling on for whatever draws next.
    gl.Disable(GL_SCISSOR_TEST);
    gl.Disable(GL_BLEND);
    gl.Enable(GL_DEPTH_TEST);
    gl.Enable(GL_CULL_FACE);
    gl.BindVertexArray(0);
}

}  // namespace ws::gfx
