// The sky: a dome of directions coloured per vertex, and the sun as a glowing disc.
// A per-pixel gradient cost a whole frame's budget on software rendering (11 ms of 16 at
// 1280 x 720 on two cores); per-vertex colour over a dome dense near the horizon looks
// the same and is nearly free.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/detail/RendererImpl.h"

namespace ws::gfx {

void Renderer::Impl::createSky() {
    // Elevations in degrees: fine steps around the horizon, where the colours change. Below
    // kSkyLowestDegrees the sky is one colour, which the camera's clear paints (skyBelow):
    // a dome reaching down there made the rasteriser walk the whole ground a second time.
    const float rings[] = {kSkyLowestDegrees, -5, -2, 0, 2, 5, 9, 14, 22, 32, 45, 60, 75, 90};
    const int segments = 48;
    std::vector<float> dirs;
    for (float e : rings) {
        const float el = glm::radians(e);
        for (int j = 0; j < segments; ++j) {
            const float az = 6.2831853f * static_cast<float>(j) / segments;
            dirs.insert(dirs.end(), {std::cos(el) * std::cos(az), std::sin(el), std::cos(el) * std::sin(az)});
        }
    }
    std::vector<uint32_t> indices;
    const int count = static_cast<int>(std::size(rings));
    for (int i = 0; i + 1 < count; ++i)
        for (int j = 0; j < segments; ++j) {
            const auto a = static_cast<uint32_t>(i * segments + j),
                       b = static_cast<uint32_t>(i * segments + (j + 1) % segments);
            const uint32_t c = a + segments, d = b + segments;
            indices.insert(indices.end(), {a, b, d, a, d, c});
        }
    skyIndexCount = static_cast<GLsizei>(indices.size());
    gl.GenVertexArrays(1, &skyVao);
    gl.GenBuffers(1, &skyVbo);
    gl.GenBuffers(1, &skyIbo);
    gl.BindVertexArray(skyVao);
    gl.BindBuffer(GL_ARRAY_BUFFER, skyVbo);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(dirs.size() * sizeof(float)), dirs.data(), GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, skyIbo);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                  GL_STATIC_DRAW);
    gl.BindVertexArray(0);
    sunTexture = uploadTexture(ImageData::softDisc(64, 0.55f), {});
}

Color Renderer::Impl::skyBelow(const CameraContext& ctx) const {
    // The dome's colour at and below its lowest ring: the ground colour, hazed as drawSky does.
    const float haze = std::min(ctx.fogDensity * 150.0f, 1.0f);
    const Color c = environment.skyGround + (environment.fogColor - environment.skyGround) * haze;
    return Color(c.r, c.g, c.b, 1.0f);
}

void Renderer::Impl::drawSky(const CameraContext& ctx) {
    const glm::vec3 sun =
        glm::length(environment.sunDirection) > 0 ? glm::normalize(environment.sunDirection) : glm::vec3(0, 1, 0);
    const float haze = std::min(ctx.fogDensity * 150.0f, 1.0f);
    if (ctx.camera->orthographic) {
        // Parallel views look at no horizon; they get the horizon colour.
        const Color c = environment.skyHorizon;
        gl.ClearColor(c.r, c.g, c.b, 1.0f);
        gl.Clear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const float aspect = static_cast<float>(ctx.viewportW) / static_cast<float>(ctx.viewportH);
    const glm::mat4 rotationOnly = glm::mat4(glm::mat3(ctx.view));
    skyProgram.use();
    skyProgram.set("uViewRotProj", ctx.camera->projection(aspect) * rotationOnly);
    skyProgram.set("uTop", glm::vec3(environment.skyTop));
    skyProgram.set("uHorizon", glm::vec3(environment.skyHorizon));
    skyProgram.set("uGround", glm::vec3(environment.skyGround));
    skyProgram.set("uSunDir", sun);
    skyProgram.set("uSunColor", glm::vec3(environment.sunColor));
    skyProgram.set("uSunGlow", environment.sunDisc ? 1.0f : 0.0f);
    skyProgram.set("uFogColor", glm::vec3(environment.fogColor));
    skyProgram.set("uHaze", haze);
    gl.DepthFunc(GL_LEQUAL);
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_BLEND);
    gl.Disable(GL_CULL_FACE);
    gl.BindVertexArray(skyVao);
    gl.DrawElements(GL_TRIANGLES, skyIndexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += skyIndexCount / 3;

    if (environment.sunDisc && sun.y > -0.1f) {
        // The disc sits just inside the far plane so hills in front hide it.
        const float distance = ctx.camera->farPlane * 0.9f;
        const glm::vec3 center = ctx.position + sun * distance;
        const float fade = 1.0f - haze * 0.6f;
        const float disc[] = {center.x, center.y, center.z, distance * 0.07f};
        const uint8_t color[4] = {255, 250, 235, static_cast<uint8_t>(255 * fade)};
        billboardProgram.use();
        billboardProgram.set("uViewProj", ctx.viewProj);
        billboardProgram.set("uCameraPos", ctx.position);
        billboardProgram.set("uRight", ctx.right);
        billboardProgram.set("uUp", ctx.up);
        billboardProgram.set("uFogDensity", 0.0f);
        billboardProgram.set("uFogColor", glm::vec3(0));
        gl.BindVertexArray(billboardVao);
        gl.DisableVertexAttribArray(1);
        gl.DisableVertexAttribArray(2);
        gl.DisableVertexAttribArray(3);
        gl.VertexAttrib4f(1, disc[0], disc[1], disc[2], disc[3]);
        gl.VertexAttrib4f(2, color[0] / 255.0f, color[1] / 255.0f, color[2] / 255.0f, color[3] / 255.0f);
        gl.VertexAttrib4f(3, 0, 0, 0, 0);
        gl.Enable(GL_BLEND);
        gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.BindTexture(GL_TEXTURE_2D, sunTexture);
        gl.DrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++stats.drawCalls;
        stats.triangles += 2;
        gl.Disable(GL_BLEND);
    }
    gl.DepthMask(GL_TRUE);
    gl.Enable(GL_CULL_FACE);
}

}  // namespace ws::gfx
